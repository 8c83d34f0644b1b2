/*
 * Covers what the kernel does for the rest of the game: the two registration steps of views,
 * messages, periodic saves, the change of day, the server date, services and locations. Tests on
 * ViewTest start without a kernel, so those that need one loaded set SceneLoader::IsKernelLoaded
 * by hand, and the first also sends the signal that goes with it. Tests on KernelObjectsTest find
 * a running kernel. Time, focus and minimising are driven through the engine and clock of the
 * fixture, so nothing waits for a real midnight.
 */
#include "core/kernel.h"

#include "core/messages.h"
#include "core/scene_loader.h"
#include "data/player_data_controller.h"
#include "engine/ports/stored_settings.h"
#include "engine/reflect/describe.h"
#include "game_support/kernel_test.h"
#include "support/http_server.h"

namespace quoits {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Adds nothing to its base, so a subscriber to PublishEventTest that hears it must have been
// reached through the base class.
struct LoudEvent : PublishEventTest {};

// Writes down its registration steps in the order they run. A repeated step would show as a
// repeated word, and faulty makes the kernel step throw before it writes.
class StepView : public BaseView {
public:
    bool faulty = false;
    std::string steps;

private:
    void Register() override { steps += "register "; }
    void KernelLoadedRegister() override {
        if (faulty) throw Error("faulty view");
        steps += "kernel";
    }
};

// Counts how often Register runs, which shows whether a service placed in the scene is set up
// twice.
class CountedService : public SingletonBehaviour {
public:
    int registrations = 0;

private:
    void Register() override { ++registrations; }
};

QUOITS_TYPE(LoudEvent, PublishEventTest);
// Naming the field here is what lets the scene text below set faulty on a component.
QUOITS_TYPE(StepView, BaseView, faulty);
QUOITS_TYPE(CountedService, SingletonBehaviour);

using ViewTest = EngineTest;
using KernelObjectsTest = KernelTest;

TEST_F(ViewTest, TakesItsKernelStepOnceWhetherItWakesBeforeOrAfterTheKernel) {
    LoadScene(R"([{"name": "Faulty", "components": {"StepView": {"faulty": true}}},
                  {"name": "Gone", "components": {"StepView": {"faulty": true}}},
                  {"name": "Early", "components": {"StepView": {}}},
                  {"name": "Late", "active": false, "components": {"StepView": {}}}])");
    // Late is inactive and has not woken, so its first step is taken by hand. Waking later must
    // not add a second "register".
    Get<StepView>("Late").CheckRegister();
    // Gone is faulty too. If its kernel step still ran after the destruction, a second "faulty
    // view" error would turn up at the end.
    Object("Gone").DestroyImmediately();
    EXPECT_EQ(Get<StepView>("Early").steps, "register ");

    *SceneLoader::IsKernelLoaded = true;
    SceneLoader::SubjectKernelLoaded->OnNext(true);
    // Switched on, off and on again: neither waking nor a second activation may repeat a step.
    for (const bool active : {true, false, true}) Object("Late").SetActive(active);

    EXPECT_EQ(Get<StepView>("Early").steps, "register kernel");
    EXPECT_EQ(Get<StepView>("Late").steps, "register kernel");
    // One error, from Faulty. Its throw does not keep Early and Late from their own kernel step.
    EXPECT_THAT(TakeErrors(), ElementsAre("faulty view"));
}

TEST_F(ViewTest, HearsMessagesOfAClassAndItsSubclassesUntilItIsDestroyed) {
    StepView& view = SceneObject::Create("View").AddComponent<StepView>();
    std::vector<std::string> heard;
    // Ties the subscription to the life of the view, so destroying the view ends it.
    DisposableContainerExtensions::DisposeWith(StepView::OnEvent<PublishEventTest>().Subscribe(
                                                   [&](const auto& evt) { heard.push_back(evt.Message); }),
                                               view);

    StepView::Publish(PublishEventTest{"plain"});
    PublishMessageMessageSystem::Publish(LoudEvent{{"loud"}});
    // An event of an unrelated class, which the subscriber must not hear.
    StepView::Publish(PauseGameEvent{});
    view.Object().DestroyImmediately();
    StepView::Publish(PublishEventTest{"late"});

    EXPECT_THAT(heard, ElementsAre("plain", "loud"));
    // A view that is already destroyed cannot take on a subscription; the call throws instead of
    // leaving one that nothing would end.
    EXPECT_EQ(ErrorOf([&] { DisposableContainerExtensions::DisposeWith({}, view); }),
              "DisposeWith on StepView object is already disposed");
}

TEST_F(KernelObjectsTest, SecondKernelIsRefused) {
    const Ref<RxKernel> first = RxKernel::Instance;
    SceneObject::Create("Second").AddComponent<RxKernel>();
    EXPECT_THAT(TakeErrors(), ElementsAre("Loading Kernel twice is not a good practice!"));
    EXPECT_EQ(RxKernel::Instance, first);
}

TEST_F(KernelObjectsTest, SavesEveryThreeSecondsAndOnPause) {
    int saves = 0;
    BaseView::OnEvent<PlayerDataChangedEvent>().Subscribe([&] { ++saves; });
    Wait(6);
    // One save at 3 seconds and one at 6; minimising then adds a third at once.
    EXPECT_EQ(saves, 2);
    TheEngine().SetMinimised(true);
    EXPECT_EQ(saves, 3);
}

// Counts the calls for a new day and passes each on to BaseKernel, so the normal work of that day
// still takes place.
class DayCounter : public BaseKernel {
public:
    int days = 0;

private:
    void OnNewDay() override {
        ++days;
        BaseKernel::OnNewDay();
    }
};

TEST_F(ViewTest, NewDayComesAtMidnightOrWithTheFocus) {
    *SceneLoader::IsKernelLoaded = true;
    // Local midnight of 2 March plus 24 hours less 2 seconds is 23:59:58, so 1.9 seconds later it
    // is still the same day.
    TheClock().SetNow(std::chrono::local_days(2026y / 3 / 2) + 24h - 2s);
    const DayCounter& kernel = SceneObject::Create("Clock").AddComponent<DayCounter>();
    const auto refocus = [this] {
        for (const bool focused : {false, true}) TheEngine().SetWindowFocused(focused);
    };
    Wait(1.9);
    EXPECT_EQ(kernel.days, 0);
    Wait(20);
    refocus();
    // Midnight has passed during the wait, and regaining the focus on that same new day does not
    // count it again.
    EXPECT_EQ(kernel.days, 1);

    TheClock().SetNow(TheClock().Now() + 48h);
    refocus();
    // Two days were skipped, but the return of the focus reports them as one change of day.
    EXPECT_EQ(kernel.days, 2);
}

TEST_F(ViewTest, ServerDateIsStoredOnlyWhenItIsADate) {
    *SceneLoader::IsKernelLoaded = true;
    HttpServer server;
    const auto ask = [&](std::string_view answer, int status = 200) {
        server.Serve("/date", answer, status);
        // Removes the date of the previous question, so -1 means that this answer stored nothing.
        StoredSettings::DeleteKey("LastLoggedEpochDate");
        LoadScene(R"([{"name": "Clock", "components": {"BaseKernel": {"TimeScriptURL": ")" +
                  server.Address("/date") + R"("}}}])");
        WaitForAnswers();
        return StoredSettings::GetInt("LastLoggedEpochDate", -1);
    };
    // The stored number is the year times 1000 plus the day of the year: 29 February is day 31 +
    // 29 = 60, hence 2024060.
    EXPECT_EQ(ask("2024-02-29T10:00:00"), 2024060);
    EXPECT_EQ(ask("12/31/2023 23:59:00"), 2023365);
    EXPECT_EQ(ask("Thu, 01 Feb 2024 10:00:00 GMT"), 2024032);
    // 2023 has no 29 February, so the text is refused although its form is right. Refusing an
    // answer logs no error.
    EXPECT_EQ(ask("2023-02-29"), -1);
    EXPECT_EQ(ask("<html>"), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre());
    // The body is a valid date, but the status decides: nothing is stored and two errors name the
    // 500.
    EXPECT_EQ(ask("2024-02-29", 500), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("500"), HasSubstr("500")));
}

TEST_F(ViewTest, ServiceRegistersOnceAndLocationsAreKnownByKey) {
    LoadScene(R"([
        {"name": "Services", "components": {"ServiceManager": {"Container": "."}}, "children": [
            {"name": "Counted", "components": {"CountedService": {}}}]},
        {"name": "Bar", "rect": {"position": [5, 0]}, "components": {"LocationManager": {"Locations": ["Gem"]}},
         "children": [{"name": "Gem", "rect": {"position": [1, 2]}, "components": {"LocationItem": {"LocationEnum": "GEM"}}}]}])");
    Frames(3);
    EXPECT_EQ(ServiceManager::GetService<CountedService>()->registrations, 1);

    const LocationManager& locations = Get<LocationManager>("Bar");
    const Transform& origin = Get<Transform>("Services");
    // Gem lies at (1, 2) within Bar, which lies at (5, 0), and Services is at the origin: (5 + 1,
    // 0 + 2).
    EXPECT_EQ(locations.GetRelativeLocalPosition(LocationEnum::GEM, origin), Vec3(6, 2, 0));
    EXPECT_THROW(locations.GetRelativeLocalPosition(LocationEnum::GOLD, origin), MissingKeyError);
}

}  // namespace
}  // namespace quoits

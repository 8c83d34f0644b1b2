/*
 * Exercises timers, tweens, downloads, bindings and sets of subscriptions against the engine's
 * simulated time. A test typically subscribes to a stream, lets time pass with Frames or Wait, and
 * compares the shared call counter or a list of recorded values. The expected numbers rest on
 * frames of 0.02 s, 50 to the second, so another frame length would change them. GoogleTest builds
 * a new fixture for each test, which is why the counter starts from zero.
 */
#include "foundation/timing.h"

#include "engine/rx/streams.h"
#include "engine/rx/time.h"
#include "foundation/disposables.h"
#include "foundation/property_streams.h"
#include "support/engine_test.h"
#include "support/http_server.h"

namespace quoits {
namespace {

using namespace MyIEnumeratorExtensions;
using testing::ElementsAre;
using testing::FloatNear;

class TimingTest : public EngineTest {
protected:
    Action Count() {
        return [this] { ++calls; };
    }

    int calls = 0;
};

TEST_F(TimingTest, ATimerFiresOnceInGameTimeUnlessDisposed) {
    VarnExtensions::Timer(0.5F, Count());
    VarnExtensions::Timer(0.5F, Count()).Dispose();
    Time::SetScale(0.5F);
    // At half speed, 0.5 s of game time takes 1 s, or 50 frames: the 49th must not fire the timer
    // and the 50th must. Had the disposed timer fired too, the count would be 2.
    Frames(49);
    EXPECT_EQ(calls, 0);
    Frames();
    EXPECT_EQ(calls, 1);
    Wait(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimingTest, ARealTimeWaitEndsWhileTimeStandsStill) {
    Time::SetScale(0);
    // At scale 0 no game time passes, so only a wait that ignores the scale can end, here on the
    // 50th frame.
    Streams::FromRoutine([] { return RoutineUtilities::WaitForRealTime(1); }).Subscribe(Count());
    Frames(49);
    EXPECT_EQ(calls, 0);
    Frames();
    EXPECT_EQ(calls, 1);
}

TEST_F(TimingTest, ATimeTweenReportsZeroOnceThenUnclampedFractionsThenOne) {
    for (const bool zeroOnStart : {false, true}) {
        std::vector<float> seen;
        const auto note = [&seen](float value) { seen.push_back(value); };
        VarnExtensions::TimeTweenObservable(0.05F, 1, note, zeroOnStart).Subscribe();
        // The flag decides only whether the 0 is reported inside Subscribe or later; the whole
        // sequence is the same either way.
        EXPECT_EQ(SizeOf(seen), zeroOnStart ? 1 : 0);
        Wait(2);
        // Steps of 0.02 s over 0.05 s give 0.4, 0.8 and 1.2. The overshoot is passed on before the
        // closing 1, so a receiver has to cope with fractions above 1.
        EXPECT_THAT(
            seen, ElementsAre(0, FloatNear(0.4F, 1e-4F), FloatNear(0.8F, 1e-4F), FloatNear(1.2F, 1e-4F), 1));
    }
}

TEST_F(TimingTest, DelayedCallsOfAComponentEndWhenItsObjectIsSwitchedOff) {
    Transform& owner = SceneObject::Create("Owner").GetTransform();
    BehaviourExtensions::InvokeRepeating(owner, Count(), 0.1F);
    BehaviourExtensions::Invoke(owner, Count(), 0.2F);
    BehaviourExtensions::Invoke(owner, Count(), 0.5F);
    // By 0.34 s the repeating call has run at 0.1, 0.2 and 0.3 and one single call at 0.2, which
    // makes 4. The call due at 0.5 is still pending, so switching off has both it and the
    // repetition to end.
    Wait(0.34);
    EXPECT_EQ(calls, 4);
    owner.SetActive(false);
    owner.SetActive(true);
    Wait(1);
    EXPECT_EQ(calls, 4);
}

TEST_F(TimingTest, ADownloadGivesItsTextOrAnErrorAndNothingOnceDisposed) {
    HttpServer server;
    server.Serve("/news", "hello");
    std::vector<std::string> texts;
    const auto download = [&](const char* path) {
        return VarnExtensions::GetWWW(server.Address(path))
            .Subscribe([&](const std::string& text) { texts.push_back(text); }, [&](auto) { ++calls; });
    };
    download("/news");
    download("/gone");
    // If disposing did not silence this request, the error count below would be 2.
    download("/gone").Dispose();
    WaitForAnswers();
    EXPECT_THAT(texts, ElementsAre("hello"));
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("cannot read from :" + server.Address("/gone")));
}

TEST_F(TimingTest, DoValueAddsItsAmount) {
    FloatReactiveProperty level{5};
    IntReactiveProperty coins{3};
    std::vector<int> counted;
    coins.Subscribe([&](int value) { counted.push_back(value); });
    DoValue(level, 10, 1).Subscribe();
    DoValue(coins, 7, 0.05F, 0.1F).Subscribe();
    Wait(1.1);
    EXPECT_EQ(level.Value(), 15);
    // Fractions of the amount are cut down to whole coins: 3 + 2.8 gives 5 and 3 + 5.6 gives 8.
    // The overshooting step of 1.2 never shows as 11, because the value stops at 10.
    EXPECT_THAT(counted, ElementsAre(3, 5, 8, 10));

    // Runs on one property add up instead of overwriting each other: 15 + 10 - 4 = 21. The run of
    // zero duration contributes nothing.
    DoValue(level, 10, 1).Subscribe();
    DoValue(level, -4, 0.5F).Subscribe();
    DoValue(level, 99, 0).Subscribe();
    Wait(1.1);
    EXPECT_NEAR(level.Value(), 21, 1e-3);
}

TEST_F(TimingTest, DoValueEndsWithItsProperty) {
    auto level = std::make_unique<FloatReactiveProperty>();
    const Subscription run = DoValue(*level, 10, 1).Subscribe();
    // The run is still under way here, and a further step would write to a property that no longer
    // exists, so it has to end by itself.
    level.reset();
    Frames();
    EXPECT_TRUE(run.IsDisposed());
}

TEST_F(TimingTest, WaitingForOneFlagMayEndAtOnceAndForSeveralOnlyAtTheEndOfAFrame) {
    using Flags = std::vector<Ref<const BoolReactiveProperty>>;
    BoolReactiveProperty first{true};
    BoolReactiveProperty second;
    WaitTo(first, true).Subscribe(Count());
    // The list form does not complete inside Subscribe even though its only flag already holds, so
    // the count stays at 1 until frames pass.
    WaitTo(Flags{&first}, true).Subscribe(Count());
    WaitTo(Flags{&first, &second}, true).Subscribe(Count());
    EXPECT_EQ(calls, 1);
    Frames(3);
    EXPECT_EQ(calls, 2);
    second.Set(true);
    Frames();
    EXPECT_EQ(calls, 3);
}

// Records what a binding delivers to OnChanged, in order and with repeats.
struct IndexListener : Referent {
    void OnChanged(int value) { seen.push_back(value); }
    std::vector<int> seen;
};

TEST_F(TimingTest, ABindingOutlivesOneOfItsActions) {
    IntReactiveProperty index{1};
    auto shortLived = std::make_unique<IndexListener>();
    IndexListener listener;
    VarnExtensions::Bindings(index, std::vector{Ref(shortLived.get()), Ref(&listener)});
    VarnExtensions::Bindings(index, Ref(&listener));
    shortLived.reset();
    index.Set(2);
    // Each binding delivers the current value at once and then every change, so the two that reach
    // this listener give 1, 1 and then 2, 2. The destroyed neighbour in the first list must not
    // stop its delivery.
    EXPECT_THAT(listener.seen, ElementsAre(1, 1, 2, 2));
}

struct SubscriptionKeeper : IDisposableContainer {
    CompositeDisposable& Disposer() override { return set; }
    void SetDisposer(CompositeDisposable disposer) override { set = std::move(disposer); }
    CompositeDisposable set;
};

TEST_F(TimingTest, ADisposedOwnerRefusesAHandleAndLeavesItRunning) {
    using DisposableContainerExtensions::DisposeWith;
    SubscriptionKeeper keeper;
    const Subscription early = DisposeWith(Streams::EveryFrame().Subscribe(), keeper);
    keeper.Disposer().Dispose();
    EXPECT_TRUE(early.IsDisposed());

    // After a refusal the caller still owns the handle: it was neither stored nor disposed, and
    // goes on running until someone disposes it.
    const Subscription late = Streams::EveryFrame().Subscribe();
    EXPECT_EQ(ErrorOf([&] { DisposeWith(late, keeper); }),
              "DisposeWith on SubscriptionKeeper object is already disposed");
    EXPECT_FALSE(late.IsDisposed());
}

TEST_F(TimingTest, ClearingTheGameSetSparesTheScreenSetAndLaterHandles) {
    using namespace DisposableManager;
    const Subscription game = AddToWaveDisposable(Streams::EveryFrame().Subscribe());
    const Subscription screen = AddToScreenChangeDisposable(Streams::EveryFrame().Subscribe());
    ClearGameDisposables();
    EXPECT_TRUE(game.IsDisposed());
    EXPECT_FALSE(screen.IsDisposed());
    // Clearing empties the set without closing it, unlike the keeper's disposed set above, so a
    // handle added afterwards stays alive.
    EXPECT_FALSE(AddToWaveDisposable(Streams::EveryFrame().Subscribe()).IsDisposed());
}

}  // namespace
}  // namespace quoits

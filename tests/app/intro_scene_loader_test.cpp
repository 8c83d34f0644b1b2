/*
 * Drives the start-up from the intro scene to the first screen and checks the order of its steps,
 * the progress bar and whether an ad shows. Assets and stored values are put in place before
 * Launch, which loads the intro and returns its loader; fields of the loader are changed right
 * after that. RunToTheEnd then advances frame by frame until the intro is gone, and checks the
 * order of the steps itself.
 */
#include "app/intro_scene_loader.h"

#include "core/kernel.h"
#include "engine/ports/assets.h"
#include "engine/ports/stored_settings.h"
#include "engine/rx/time.h"
#include "engine/widgets/image.h"
#include "services/ads_manager.h"
#include "services/analytics_controller.h"
#include "support/engine_test.h"
#include "ui/screen_root.h"

namespace quoits {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The shipped intro and kernel, with the smallest shell as the game scene.
class IntroTest : public EngineTest {
protected:
    IntroTest() { AddAsset("scenes/Menu.json", Use<Assets>().Read("scenes/Shell.json")); }

    static IntroSceneLoader& Launch() {
        Scenes::Load("Intro");
        return Get<IntroSceneLoader>("Intro");
    }

    void GiveStars() const { AddAsset("Profile0/Database/MyGameSettings.json", R"({"unlockAllLevel": 1})"); }

    /// The steps of the start-up in the order in which they come, each with the bar as it stood then.
    struct Steps {
        std::vector<std::string> names;
        std::vector<float> bar;
    };

    Steps RunToTheEnd(const IntroSceneLoader& loader) {
        Steps steps;
        float bar = 0;
        // The scene checks call this in every frame, so a name is recorded only the first time it
        // happens, with the bar as last reported.
        const auto note = [&](const std::string& name, bool happened = true) {
            if (!happened || std::ranges::count(steps.names, name) > 0) return;
            steps.names.push_back(name);
            steps.bar.push_back(bar);
        };
        // Declared after steps and bar, so it is destroyed before the variables that its callbacks
        // refer to.
        CompositeDisposable watching;
        watching.Add(loader.progress.Subscribe([&](float value) { bar = value; }));
        watching.Add(SceneLoader::SubjectKernelLoaded->Subscribe([&] { note("kernel"); }));
        watching.Add(RxKernel::EventAggregator().GetEvent<AnalyticLogEvent>().Subscribe(
            [&](const AnalyticLogEvent& event) { note(event.Name); }));
        // The limit lets a start-up that never finishes fail at the list of names below rather
        // than hang. The loader must not be used after the loop, since the intro scene it was
        // found in is gone by then.
        for (int frame = 0; frame < 500 && Scenes::IsLoaded("Intro"); ++frame) {
            Frames();
            note("game scene", Scenes::IsLoaded("Menu"));
            note("intro gone", !Scenes::IsLoaded("Intro"));
        }
        EXPECT_THAT(steps.names, ElementsAre("kernel", "app_loading", "game scene", "intro gone"));
        return steps;
    }
};

TEST_F(IntroTest, ANewPlayerGoesThroughKernelAndGameSceneToThePlayScreen) {
    const Steps steps = RunToTheEnd(Launch());
    // One value for each step: about 0.23 at the kernel, unchecked at app_loading, full at the
    // game scene and when the intro goes.
    EXPECT_THAT(steps.bar, ElementsAre(testing::FloatNear(0.23F, 0.03F), testing::_, 1, 1));
    EXPECT_LT(Time::Now(), 1.3) << "with the shell's half second of fading, play must begin within 2 s";

    EXPECT_TRUE(ScreenRoot::Instance->IsPlayScreen());
    EXPECT_FALSE(Scenes::IsLoaded("Kernel"));
    EXPECT_EQ(StoredSettings::GetInt("played"), 1);
    EXPECT_THAT(TheDisk().Content("events.jsonl"), HasSubstr("game_scene_level_0"));
}

TEST_F(IntroTest, TheBarShowsTheProgress) {
    const IntroSceneLoader& loader = Launch();
    Wait(0.9);
    EXPECT_GT(loader.progress.Value(), 0.4F);
    EXPECT_EQ(Get<Image>("Fill").fillAmount, loader.progress.Value());
    EXPECT_TRUE(Object("Fill").IsActive());
}

TEST_F(IntroTest, WithoutWaitingTheBarNeverMoves) {
    IntroSceneLoader& loader = Launch();
    loader.notWaiting = true;
    // The steps must still come in order, which RunToTheEnd checks; only the bar stays at 0.
    EXPECT_THAT(RunToTheEnd(loader).bar, testing::Each(0));
}

TEST_F(IntroTest, OneFrameLongerThanTheWholeBarSkipsNoScene) {
    IntroSceneLoader& loader = Launch();
    // Shorter than one frame, so the first step of time passes the end of the bar at once.
    loader.loadingTime = 0.001F;
    RunToTheEnd(loader);
}

TEST_F(IntroTest, APlayerWithStarsGetsTheMenuAndAnAdBehindWhichTheIntroStays) {
    GiveStars();
    Launch();
    // RunToTheEnd would fail here, as the intro stays loaded behind the ad.
    Wait(5);
    EXPECT_TRUE(ScreenRoot::Instance->Current().As<MenuScreen>());
    EXPECT_TRUE(*AdsManager::InterstitialShowed);
    EXPECT_THAT(TheDisk().Content("events.jsonl"), HasSubstr("start_app"));
    EXPECT_TRUE(Scenes::IsLoaded("Intro"));
}

TEST_F(IntroTest, ARemoteValueTurnsTheStartUpAdOff) {
    GiveStars();
    TheDisk().Put("remote_values.json", R"({"show_interstitial_on_start": false})");
    AddAsset("services.json", R"({"remoteConfigUrl": "http://127.0.0.1:1/"})");
    RunToTheEnd(Launch());
    EXPECT_TRUE(ScreenRoot::Instance->Current().As<MenuScreen>());
    EXPECT_FALSE(*AdsManager::AdsShowed);
}

}  // namespace
}  // namespace quoits

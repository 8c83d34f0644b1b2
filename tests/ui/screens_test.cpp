/*
 * Checks how the shell moves between screens and popups, mostly by asking which named objects are
 * on after a tap or a direct call. Timing matters in the tests of the overlay and the loading
 * screen, which look at the middle of a change as well as its end; others check the result with no
 * wait at all.
 */
#include "core/kernel.h"
#include "data/player_data_controller.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "game_support/shell_test.h"
#include "ui/popups.h"

namespace quoits {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ScreensTest : public ShellTest {
protected:
    static void ShowMenu() { Shell().ShowScreenAsObservable<MenuScreen>(true).Subscribe(); }
};

TEST_F(ScreensTest, TheShellStartsWithOneScreenUncoveredAndMusicPlaying) {
    EXPECT_TRUE(Shell().IsPlayScreen());
    for (const char* name : {"Play", "In play", "Popups"}) EXPECT_TRUE(IsOn(name)) << name;
    for (const char* name : {"Menu", "Overlay", "Top bar", "Debug"}) EXPECT_FALSE(IsOn(name)) << name;
    EXPECT_EQ(TheAudio().music, "audio/music.wav");
}

TEST_F(ScreensTest, ScreensChangeWhileTheOverlayCoversThem) {
    const CanvasGroup& overlay = Get<CanvasGroup>("Overlay");
    Tap("To menu");
    Wait(0.2);
    // At 0.2 s the overlay is still fading in, so the old screen has to stay on beneath it.
    EXPECT_TRUE(IsOn("Overlay") && IsOn("Play") && !IsOn("Menu"));
    EXPECT_NEAR(overlay.alpha, 0.65, 0.1);

    while (IsOn("Play") && overlay.alpha < 1) Frames();
    // The loop may end on a full overlay just before the screens are swapped, so one more frame
    // lets that happen. The overlay may then be fading already, hence 0.8 below and not 1.
    Frames();
    EXPECT_GT(overlay.alpha, 0.8);
    EXPECT_TRUE(IsOn("Menu") && IsOn("Top bar"));
    EXPECT_FALSE(IsOn("Play") || IsOn("In play") || Shell().IsPlayScreen());

    Wait(0.5);
    EXPECT_FALSE(IsOn("Overlay"));
}

TEST_F(ScreensTest, AScreenFromATemplateComesAfterTheLoadingScreenOnce) {
    int done = 0;
    const Observable<Unit> change = Shell().ShowScreenAsObservable(ScreenEnum::Upgrade, true);
    change.Subscribe([&] { ++done; });
    Wait(0.2);
    EXPECT_TRUE(IsOn("Loading") && IsOn("Play"));
    Wait(0.1);
    EXPECT_TRUE(Shell().Current().As<UpgradeScreen>());
    EXPECT_FALSE(IsOn("Loading") || IsOn("Overlay"));
    EXPECT_EQ(done, 1);

    // The change is over by now, and a late subscriber is told of it at once, with no frame in
    // between.
    change.Subscribe([&] { ++done; });
    EXPECT_EQ(done, 2);
}

TEST_F(ScreensTest, ASwitchClosesThePopupsAndCanOpenOneOfItsOwn) {
    Shell().ShowPopup<SettingPopup>(0, true);
    // The number given with a popup goes with its blocker: Settings at 0 has "Blocker 0", Pause at
    // 1 has "Blocker 1".
    Shell().ShowScreenAsObservable<MenuScreen, PausePopup>(true, 1).Subscribe();
    EXPECT_FALSE(IsOn("Settings") || IsOn("Blocker 0"));
    EXPECT_TRUE(IsOn("Pause") && IsOn("Blocker 1"));
}

TEST_F(ScreensTest, AScreenThatCannotBeHadLeavesTheCurrentOneUsable) {
    // This request fails in the call itself, while the one for the world map below returns
    // normally and reports its failure in the log.
    EXPECT_THAT(ErrorOf([] { Shell().ShowScreenAsObservable(ScreenEnum::Play, true); }), HasSubstr("screen"));

    Shell().ShowScreenAsObservable(ScreenEnum::WorldMap, false).Subscribe();
    Wait(0.3);
    EXPECT_THAT(LogLines(), Contains("not found WorldMapScreen"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("WorldMapScreen")));
    Tap("Open settings");
    EXPECT_TRUE(IsOn("Settings"));
}

TEST_F(ScreensTest, ABoundLabelFollowsTheRecordAndIsAppliedAgainOnEachShow) {
    StyledLabel& label = Get<StyledLabel>("Level");
    // The record counts levels from 0 and the label from 1, so 6 reads as "Level 7".
    PlayerDataController::PlayerData().CurrentLevel.Set(6);
    EXPECT_EQ(label.text, "Level 7");

    // Blanked by hand while the record stays the same, so the text can come back only if showing
    // the screen applies the binding again.
    label.text = "";
    Shell().ShowScreenAsObservable<PlayScreen>(true).Subscribe();
    EXPECT_EQ(label.text, "Level 7");
}

TEST_F(ScreensTest, TheMenuAsksForARatingOnItsFourthShowingOnly) {
    // Goes on past 4 to show that the popup is gone at the fifth showing and is not asked for
    // again.
    for (int showing = 1; showing <= 6; ++showing) {
        ShowMenu();
        EXPECT_EQ(IsOn("Rate us"), showing == 4) << showing;
    }
}

TEST_F(ScreensTest, TheMenuDoesNotAskAPlayerWhoHasRated) {
    RateUsPopup::SetRateUs(true);
    for (int showing = 1; showing <= 4; ++showing) ShowMenu();
    EXPECT_FALSE(IsOn("Rate us"));
}

TEST_F(ScreensTest, TheMenuEndsTheSubscriptionsOfTheGame) {
    // Nothing is ever sent through this subject, so the switch to the menu is what ends the
    // subscription.
    const Subject<Unit> source;
    const Subscription ofGame = DisposableManager::AddToWaveDisposable(source.Subscribe());
    ShowMenu();
    EXPECT_TRUE(ofGame.IsDisposed());
}

TEST_F(ScreensTest, RewardsFlyToTheTopmostPopupThatHasPlacesOrElseToTheTopBar) {
    EXPECT_FALSE(Shell().GetLocationManager());
    ShowMenu();
    EXPECT_EQ(Shell().GetLocationManager().Get(), &Get<LocationManager>("Top bar"));
    Shell().ShowPopup<PausePopup>(0, false);
    // Settings is opened above Pause but is passed over, as the places found are those of Pause.
    Shell().ShowPopup<SettingPopup>(1, false);
    EXPECT_EQ(Shell().GetLocationManager().Get(), &Get<LocationManager>("Pause"));
}

TEST_F(ScreensTest, NothingCanBeTappedWhileTheRaycastIsOff) {
    Shell().TurnRaycast(false);
    Tap("Open settings");
    EXPECT_FALSE(IsOn("Settings"));
}

}  // namespace
}  // namespace quoits

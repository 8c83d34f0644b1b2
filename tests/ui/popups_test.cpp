/*
 * Opens, replaces and closes popups at chosen moments of their loading and movement, then checks
 * that the screen ends up free. Most cases run a short sequence of requests and finish with
 * ExpectToEndWith, which demands one resting popup and a single tap to clear it. The timing
 * matters because a request may arrive while an earlier popup is still loading, moving in or
 * moving out. Later cases cover a separate popup host, the toast and the displayer that waits for
 * a free screen.
 */
#include "ui/popups.h"

#include <random>

#include "engine/widgets/label.h"
#include "game_support/shell_test.h"
#include "ui/dialog_controller.h"
#include "ui/popup_displayer.h"
#include "ui/popup_message.h"

namespace quoits {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PopupsTest : public ShellTest {
protected:
    static PopupManager& Manager() { return *Shell().popupManager; }

    template <class T>
    static Ref<T> Show(int level = 0) {
        return Shell().ShowPopup<T>(level, false);
    }

    /// Lets every animation end.
    void Settle() { Wait(1.2); }

    /// The classes of the popups that are switched on.
    static std::vector<std::string> Visible() {
        std::vector<std::string> names;
        // The search starts at the shell, so popups of a host outside it are not listed.
        for (const Ref<InScreenPopup>& popup : Object("Shell").GetComponentsInChildren<InScreenPopup>()) {
            // typeid on a reference to a polymorphic object gives the class of the object itself,
            // which tells the popups apart though they are all held as InScreenPopup.
            const InScreenPopup& shown = *popup;
            names.push_back(TypeName(typeid(shown)));
        }
        return names;
    }

    static void ExpectFreeScreen() {
        EXPECT_THAT(Visible(), IsEmpty());
        EXPECT_FALSE(Shell().IsAnyPopupOrDialogShow());
        // A blocker left on would swallow taps with no popup in sight, so an empty list of popups
        // is not enough.
        for (const char* name : {"Blocker 0", "Blocker 1", "Loading"}) EXPECT_FALSE(IsOn(name)) << name;
    }

    /// That popup alone comes to rest, and one tap on its close button frees the screen.
    void ExpectToEndWith(const std::string& popup) {
        Settle();
        EXPECT_THAT(Visible(), ElementsAre(popup));
        Tap("Close");
        Settle();
        ExpectFreeScreen();
    }
};

TEST_F(PopupsTest, APopupTakesTapsOnlyBetweenMovingInAndMovingOut) {
    const SettingPopup& settings = Get<SettingPopup>("Settings");
    Tap("Open settings");
    // Both taps come while the popup is moving in and must be ignored: it goes on to arrive, and
    // no overlay opens.
    Tap("Close");
    Tap("To menu");
    EXPECT_EQ(settings.state, PopupState::MovingIn);
    EXPECT_FALSE(IsOn("Arrived") || IsOn("Overlay"));

    Wait(0.4);
    EXPECT_EQ(settings.state, PopupState::Showing);
    EXPECT_TRUE(IsOn("Arrived"));
    EXPECT_EQ(settings.Object().Parent()->Name(), "Level 0");

    Tap("Close");
    // The second tap falls into the moving out and is ignored, so the hide sound is heard once.
    Tap("Close");
    EXPECT_TRUE(settings.busy && Shell().IsAnyPopupOrDialogShow());
    Wait(0.3);
    ExpectFreeScreen();
    EXPECT_FALSE(Object("Arrived").IsActive());
    EXPECT_EQ(TimesHeard("audio/popup_show.wav"), 1);
    EXPECT_EQ(TimesHeard("audio/popup_hide.wav"), 1);
}

TEST_F(PopupsTest, PopupsOnTwoLevelsCloseFromTheTop) {
    Tap("Open settings");
    Settle();
    Tap("Open policy");
    Settle();
    EXPECT_THAT(Visible(), ElementsAre("SettingPopup", "PolicyPopup"));
    EXPECT_TRUE(Shell().GetCurrentPopup().As<PolicyPopup>());

    // The close button that takes the tap belongs to the upper popup. The settings beneath stay
    // and need a tap of their own.
    Tap("Close");
    ExpectToEndWith("SettingPopup");
}

TEST_F(PopupsTest, ANewPopupWaitsForTheOneItReplaces) {
    Show<SettingPopup>();
    Settle();
    const Ref<PausePopup> pause = Show<PausePopup>();
    // The new popup is current from the moment of the request, although the old one is still
    // leaving. At 0.16 seconds both are visible and the new one waits at its starting scale of
    // 0.5.
    EXPECT_EQ(Shell().GetCurrentPopup().Get(), pause.Get());
    Wait(0.16);
    EXPECT_THAT(Visible(), ElementsAre("SettingPopup", "PausePopup"));
    EXPECT_EQ(pause->GetTransform().localScale->x, 0.5F);
    ExpectToEndWith("PausePopup");
}

TEST_F(PopupsTest, AFirstUseShowsTheLoadingScreenAndBecomesCurrentOnArrival) {
    const Ref<PolicyPopup> policy = Show<PolicyPopup>();
    Wait(0.2);
    EXPECT_TRUE(IsOn("Loading") && !policy->Object().IsActive());
    Wait(0.2);
    // The level is already blocked at this point, but the popup does not count as current until it
    // has arrived.
    EXPECT_FALSE(IsOn("Top") || Shell().GetCurrentPopup());
    EXPECT_TRUE(IsOn("Blocker 0"));
    ExpectToEndWith("PolicyPopup");

    // The loaded popup is kept: a second request returns the same object and needs no loading
    // screen.
    EXPECT_EQ(Show<PolicyPopup>(), policy);
    EXPECT_FALSE(IsOn("Loading"));
}

TEST_F(PopupsTest, AFirstUseLeavesADialogInView) {
    Shell().dialogController->ShowMessage("Still here");
    Show<PolicyPopup>();
    Settle();
    EXPECT_TRUE(IsOn("Message"));
    EXPECT_FALSE(IsOn("Loading"));
}

/// The parameter is how many seconds the first show has run: it is loading, moving in, or over.
class InterruptedShowTest : public PopupsTest, public testing::WithParamInterface<double> {};
INSTANTIATE_TEST_SUITE_P(AtAnyMoment, InterruptedShowTest, testing::Values(0.1, 0.36, 1.0));

TEST_P(InterruptedShowTest, ClosingAllEndsEveryShow) {
    Show<SettingPopup>(0);
    Show<PolicyPopup>(1);
    Wait(GetParam());
    Manager().CloseAllPopUp();
    ExpectFreeScreen();
    // The second check catches a load or movement that was still under way and would bring a popup
    // back after everything was closed.
    Settle();
    ExpectFreeScreen();

    Show<PolicyPopup>();
    ExpectToEndWith("PolicyPopup");
}

TEST_P(InterruptedShowTest, APopupAskedForAgainFinishesMovingIn) {
    // The first round has to load the popup and the second finds it loaded, so the same delay can
    // interrupt different stages. Two requests in a round still give one show sound, which makes
    // the total equal to the round number.
    for (int use = 1; use <= 2; ++use) {
        Show<PolicyPopup>();
        Wait(GetParam());
        Show<PolicyPopup>();
        ExpectToEndWith("PolicyPopup");
        EXPECT_EQ(TimesHeard("audio/popup_show.wav"), use);
    }
}

TEST_P(InterruptedShowTest, TheLastPopupAskedForIsTheOnlyOneLeft) {
    // The win popup gives the policy popup something to replace, so the pause request can meet a
    // chain that is only half done.
    for (const bool instant : {false, true}) {
        Shell().ShowPopup<WinPopup>(0, true);
        Show<PolicyPopup>();
        Wait(GetParam());
        Shell().ShowPopup<PausePopup>(0, instant);
        ExpectToEndWith("PausePopup");
    }
}

TEST_F(PopupsTest, ClosingDuringAReplacementLeavesNeitherPopup) {
    Shell().ShowPopup<PausePopup>(0, true);
    Show<SettingPopup>();
    // One step is enough to start the replacement but not to finish it. Closing now has to remove
    // the leaving popup and also cancel the waiting one, which ends in Reset.
    Frames();
    Shell().CloseCurrentPopup();
    Settle();
    ExpectFreeScreen();
    EXPECT_EQ(Get<SettingPopup>("Settings").state, PopupState::Reset);
}

TEST_F(PopupsTest, APopupAskedForWhileMovingOutComesBack) {
    Shell().ShowPopup<PausePopup>(0, true);
    Tap("Close");
    Show<PausePopup>();
    ExpectToEndWith("PausePopup");
}

TEST_F(PopupsTest, NoLevelGoesOnBlockingForAPopupThatItHasLost) {
    Show<PausePopup>(0);
    Settle();
    // The same popup moves from level 0 to level 1. Level 0 must give up its blocker, or the
    // single tap on Close would not free the screen.
    Show<PausePopup>(1);
    ExpectToEndWith("PausePopup");

    Show<PausePopup>(0);
    // This request overtakes the pause popup before it has moved in. Only the settings remain, and
    // level 0 may not go on blocking for the popup it lost.
    Shell().ShowPopup<SettingPopup>(1, true);
    EXPECT_EQ(Get<SettingPopup>("Settings").state, PopupState::Showing);
    ExpectToEndWith("SettingPopup");
}

TEST_F(PopupsTest, AfterAnyFlurryOfRequestsThePlayerCanCloseWhatIsLeft) {
    const std::type_info* types[] = {&typeid(SettingPopup), &typeid(PausePopup), &typeid(PolicyPopup)};
    // A fixed seed with a plain remainder gives the same requests on each run, so the round number
    // in a failure message is enough to repeat it.
    std::mt19937 random(1);
    const auto below = [&](unsigned count) { return static_cast<int>(random() % count); };
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        for (int request = 0; request < 6; ++request) {
            const int kind = below(10);
            const int level = below(2);
            // Of ten kinds, 0 shows at once, 1 to 5 show with movement, 6 closes all and 7 to 9
            // close the current popup.
            if (kind < 6) Manager().ShowPopup(*types[below(3)], level, kind == 0);
            if (kind == 6) Manager().CloseAllPopUp();
            if (kind > 6) Manager().CloseCurrentPopup();
            Frames(below(12));
        }
        Settle();
        // At most one popup per level can be left, so two taps have to be enough.
        for (int level = 0; level < 2 && Manager().IsAnyPopupShow(); ++level) {
            Tap("Close");
            Wait(0.3);
        }
        ExpectFreeScreen();
    }
}

TEST_F(PopupsTest, TheActionOfACloseMayCloseAllAndOpenAnother) {
    int runs = 0;
    const Action next = [&] {
        ++runs;
        ExpectFreeScreen();
        // Closing all from within the action must not run the action again. The count of 1 at the
        // end shows that it did not.
        Manager().CloseAllPopUp();
        Show<PausePopup>();
    };
    // No popup is open yet, so this action is dropped and does not wait for the next close.
    Manager().CloseCurrentPopup(next);
    Shell().ShowPopup<WinPopup>(0, true);
    Manager().CloseCurrentPopup(next);
    EXPECT_EQ(runs, 0);
    ExpectToEndWith("PausePopup");
    EXPECT_EQ(runs, 1);
}

TEST_F(PopupsTest, ARequestThatCannotBeMetChangesNothing) {
    Show<PausePopup>();
    EXPECT_THROW(Shell().ShowPopup(InScreenPopupEnum::Pause, 0, false), ArgumentOutOfRangeError);
    EXPECT_THROW(Show<GameOverPopup>(), MissingKeyError);
    // Levels 0 and 1 exist, so 2 is out of range. Like the two requests above, it must leave the
    // pause popup moving in undisturbed.
    EXPECT_THROW(Show<SettingPopup>(2), IndexError);
    ExpectToEndWith("PausePopup");
}

TEST_F(PopupsTest, TheWinPopupCelebratesAfterItsDelayUnlessItHasGone) {
    int signals = 0;
    SubjectController::OnWaveEvent->Subscribe(
        [&](WaveEvent event) { signals += event == WaveEvent::Firework; });
    Show<WinPopup>();
    Wait(0.7);
    EXPECT_FALSE(IsOn("Firework"));
    Wait(0.1);
    EXPECT_TRUE(IsOn("Firework"));

    // Closed before its delay has passed, this show must add neither a signal nor a sound to those
    // of the first.
    Shell().ShowPopup<WinPopup>(0, true);
    Tap("Close");
    Settle();
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(TimesHeard("audio/win_popup.wav"), 1);
}

TEST_F(PopupsTest, TheToastDropsAMessageWhileItShowsAnother) {
    Shell().popupMessage->ShowMessage("first");
    Wait(0.3);
    // The message is dropped and not queued: the toast goes off at its usual time and is then free
    // for "third".
    Shell().popupMessage->ShowMessage("second");
    EXPECT_EQ(Get<StyledLabel>("Toast").text, "first");
    Wait(0.3);
    EXPECT_FALSE(IsOn("Toast"));
    Shell().popupMessage->ShowMessage("third");
    EXPECT_TRUE(IsOn("Toast"));
    EXPECT_EQ(Get<StyledLabel>("Toast").text, "third");
}

TEST_F(PopupsTest, AHostKeepsItsOwnPopupsApartFromTheShell) {
    LoadScene(R"([{
        "name": "Host", "rect": {},
        "components": { "InscreenPopupParent": { "UIBlock": "Shade", "LocatorTemplates": ["@templates/shell/policy"] } },
        "children": [
            { "name": "Shade", "active": false },
            { "name": "Inner", "template": "templates/shell/popup", "components": { "SettingPopup": {} } }
        ] }])");
    auto& host = Get<InscreenPopupParent>("Host");
    // The enum form finds Inner in the host. The policy request that follows at once takes its
    // place, so only the policy popup is showing after the wait.
    host.ShowPopup(InScreenPopupEnum::Setting);
    const Ref<PolicyPopup> policy = host.ShowPopup<PolicyPopup>(false);
    Settle();
    EXPECT_EQ(policy->state, PopupState::Showing);
    EXPECT_TRUE(IsOn("Shade") && !IsOn("Inner"));
    // The shell stays free although the host has a popup and its own Shade on.
    ExpectFreeScreen();

    // Closing from the notification of a show must work too. Afterwards the shade and both popups
    // are off.
    host.ShowPopupAsObservable(Get<SettingPopup>("Inner")).Subscribe([&] { host.CloseCurrentPopup(); });
    Settle();
    EXPECT_FALSE(IsOn("Shade") || IsOn("Inner") || policy->Object().IsActive());
    EXPECT_THROW(host.ShowPopup(InScreenPopupEnum::Policy), ArgumentOutOfRangeError);
}

TEST_F(PopupsTest, TheDisplayerChecksItsSuggestionsOnceWhenTheScreenIsFree) {
    Show<PausePopup>();
    LoadScene(R"([{ "name": "Displayer", "components": { "PopupDisplayer": { "TimeShow": 1 } } }])");
    PopupDisplayer::Instance->PackSuggestions = {StoreProductKey::Gem1, static_cast<StoreProductKey>(7)};
    Wait(3);
    // The open pause popup holds the check back. Once it is closed, three seconds bring exactly
    // one error, so the check is not repeated.
    EXPECT_THAT(TakeErrors(), IsEmpty());
    Tap("Close");
    Wait(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PackSuggestions")));
}

}  // namespace
}  // namespace quoits

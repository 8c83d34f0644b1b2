/*
 * Drives the shell's dialogs through taps and simulated time, and follows the gold that a reward
 * counter pays out. Showing a dialog replaces the one before it, whatever that one was doing, so
 * many cases interrupt one dialog with another. A gold reward reaches the balance through its
 * counter, which is why the balance is compared before, during and after the count. The remaining
 * cases cover callback order, stopped time and the messages for prices that cannot be paid.
 */
#include "data/player_data_controller.h"
#include "engine/rx/time.h"
#include "engine/widgets/label.h"
#include "game_support/shell_test.h"
#include "ui/bindings/tween_value_text.h"
#include "ui/dialog_add_currency.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_message.h"

namespace quoits {
namespace {

using testing::ElementsAre;

class DialogsTest : public ShellTest {
protected:
    static MyDialogController& Dialogs() { return *Shell().dialogController; }
    static int Gold() { return PlayerDataController::PlayerData().Gold.Value(); }

    /// Grants gold and shows it, as a purchase does.
    static void RewardGold(int amount) {
        // Claiming leaves the visible balance as it was. The gold arrives while the counter
        // drains, so a claim without the ShowReward below would not give the same course.
        const ClaimedProduct gold =
            PlayerDataController::PlayerData().Claim({Quantity::Gold, amount}, false, false);
        Dialogs().ShowReward(std::vector{gold}, false);
    }

    // Read once while the fixture is built, before a test body can grant anything.
    const int _goldAtStart = Gold();
};

TEST_F(DialogsTest, ADialogReplacesTheOneBeforeItInSilenceAndBlocksTheScreen) {
    RewardGold(10);
    Dialogs().ShowMessage("Hello");
    EXPECT_TRUE(IsOn("Message") && Shell().IsAnyPopupOrDialogShow());
    EXPECT_FALSE(IsOn("Counter") || IsOn("OK") || IsOn("Yes") || IsOn("No"));
    // The dialog blocks this tap. The three seconds also outlast the interrupted gold counter,
    // whose end must not close the message that replaced it.
    Tap("Open settings");
    Wait(3);
    EXPECT_TRUE(IsOn("Message") && !IsOn("Settings"));
    EXPECT_EQ(TimesHeard("audio/button_click.wav"), 0);

    Tap("Dismiss");
    EXPECT_FALSE(IsOn("Message") || IsOn("Dialog blocker") || Shell().IsAnyPopupOrDialogShow());
    EXPECT_EQ(TimesHeard("audio/button_click.wav"), 1);
}

TEST_F(DialogsTest, OkActsBeforeTheDialogClosesAndYesAndNoAfterIt) {
    std::vector<std::string> acts;
    const auto note = [&](const std::string& name) -> Action {
        return [&acts, name] { acts.push_back(name + (Dialogs().OnAnyShow() ? " open" : " closed")); };
    };
    // This message is replaced before it is answered, so its action must be dropped: "stale" never
    // appears in the list.
    Dialogs().ShowMessage("Forgotten", note("stale"));
    Dialogs().ShowMessage("Ready?", note("ok"), "Go");
    EXPECT_EQ(Get<StyledLabel>("OK text").text, "Go");
    Tap("OK");
    EXPECT_FALSE(IsOn("Message"));

    // The Yes action opens another message on the same dialog. It has to run after the closing,
    // since closing afterwards would take the new message away.
    Dialogs().ShowMessage(
        "Sure?", [&] { Dialogs().ShowMessage("Really?", note("yes"), note("no")); }, Action());
    Tap("Yes");
    EXPECT_EQ(Get<StyledLabel>("Message").text, "Really?");
    Tap("No");
    EXPECT_THAT(acts, ElementsAre("ok open", "no closed"));
}

TEST_F(DialogsTest, TimeRunsAgainHoweverADialogThatStoppedItIsHidden) {
    Dialogs().GetScreen<DialogMessage>()->StopTimeWhenShow = true;
    const std::pair<const char*, Action> ways[] = {
        {"close button", [this] { Tap("Dismiss"); }},
        {"OK button", [this] { Tap("OK"); }},
        {"another dialog", [] { RewardGold(1); }},
        {"switched off", [] { Object("Top").SetActive(false); }},
    };
    // Each way starts from a fresh message that has stopped time. A way that failed to restore the
    // scale would leave 0 behind for the game as well as for the next round.
    for (const auto& [way, hide] : ways) {
        Dialogs().ShowMessage("Wait", nullptr);
        EXPECT_EQ(Time::Scale(), 0) << way;
        hide();
        EXPECT_EQ(Time::Scale(), 1) << way;
    }
}

TEST_F(DialogsTest, OnlyAListOfOneCurrencyIsCounted) {
    const ClaimedProduct gem(Quantity::Gem, 5);
    const ClaimedProduct spin(Quantity::Spin, 1);
    Dialogs().ShowReward(std::vector{gem}, false);
    EXPECT_TRUE(IsOn("Counter"));

    // The type of the argument matters as well as its content. The same gem goes to "Reward" when
    // passed alone and to the counter when passed as a list of one, while a spin or two entries in
    // a list go to "Rewards".
    const std::pair<Action, const char*> cases[] = {
        {[&] { Dialogs().ShowReward(gem, false); }, "Reward"},
        {[&] { Dialogs().ShowReward(std::vector{spin}, false); }, "Rewards"},
        {[&] {
             Dialogs().ShowReward(std::vector{gem, gem}, false);
         },
         "Rewards"},
    };
    for (const auto& [show, dialog] : cases) {
        show();
        EXPECT_TRUE(IsOn(dialog) && !IsOn("Counter")) << dialog;
        Tap("Take");
        EXPECT_FALSE(Dialogs().OnAnyShow()) << dialog;
    }
}

TEST_F(DialogsTest, GoldDrainsFromTheCounterIntoTheBalance) {
    const StyledLabel& counter = Get<StyledLabel>("Amount");
    RewardGold(500);
    // The count has a hold, a drain and a short rest: 500 still stands after 0.9 seconds, part is
    // paid after 1.4, 0 shows after 2.4, and the dialog is gone after 2.6.
    Wait(0.9);
    EXPECT_EQ(counter.text, "500");
    EXPECT_EQ(Gold(), _goldAtStart);

    Wait(0.5);
    EXPECT_GT(Gold(), _goldAtStart);
    // While draining, what has left the counter is already in the balance. With 200 still on the
    // counter the balance would be 300 above its start.
    EXPECT_EQ(Gold() + std::stoi(counter.text), _goldAtStart + 500);

    Wait(1);
    EXPECT_TRUE(IsOn("Counter"));
    EXPECT_EQ(counter.text, "0");
    Wait(0.2);
    EXPECT_FALSE(IsOn("Counter"));
    EXPECT_EQ(Gold(), _goldAtStart + 500);
}

TEST_F(DialogsTest, TheCounterGrantsExactlyItsAmountHoweverItIsInterrupted) {
    const std::pair<Action, int> interruptions[] = {
        {[this] { Tap("Skip"); }, 0},
        {[] { Dialogs().ShowMessage("Hello"); }, 0},
        {[] { RewardGold(33); }, 33},
    };
    for (const auto& [interrupt, extra] : interruptions) {
        // The moments fall in the hold, around the drain and near its end. Whatever is still owed
        // must be paid on interruption, and nothing twice.
        for (const double moment : {0.5, 1.3, 2.2}) {
            const int before = Gold();
            RewardGold(500);
            Wait(moment);
            interrupt();
            // Long enough for the 33 of the third interruption, which has its own count, to be
            // paid in full.
            Wait(3);
            EXPECT_EQ(Gold(), before + 500 + extra) << moment;
        }
    }
}

TEST_F(DialogsTest, ACounterMovedByAnotherSenderNeverTakesGoldBack) {
    const std::pair<std::string_view, Action> senders[] = {
        {"add", [] { Get<TweenValueText>("Amount").TestAdd(-300); }},
        {"add up", [] { Get<TweenValueText>("Amount").TestAdd(300); }},
        {"set", [] { Get<TweenValueText>("Amount").TestSetValue(0); }},
        {"set up", [] { Get<TweenValueText>("Amount").TestSetValue(800); }},
    };
    for (const auto& [name, send] : senders) {
        const int before = Gold();
        RewardGold(500);
        // Starts at the balance before the count and is lowered by any dip, so it equals that
        // balance at the end only if no frame fell below it.
        int lowest = Gold();
        for (int frame = 0; frame < 150; ++frame) {
            if (frame == 65) send();
            Frames();
            lowest = std::min(lowest, Gold());
        }
        EXPECT_EQ(lowest, before) << name;
        EXPECT_EQ(Gold(), before + 500) << name;
    }
}

TEST_F(DialogsTest, ASecondCountRunsItsFullCourse) {
    RewardGold(500);
    Wait(1.3);
    RewardGold(33);
    // The first count would have closed its dialog by 2.6 seconds, which is 1.3 seconds into the
    // second. Finding 33 after 0.9 seconds and the dialog still on after 2.4 shows that no timing
    // is left over from it.
    Wait(0.9);
    EXPECT_EQ(Get<StyledLabel>("Amount").text, "33");
    Wait(1.5);
    EXPECT_TRUE(IsOn("Counter"));
}

TEST_F(DialogsTest, APlayerWhoLeavesDuringTheCountKeepsTheReward) {
    RewardGold(500);
    Wait(1.3);
    SetInForeground(false);
    RestartAfterKill();
    // Gold() looks up the player data again after the restart, so this compares what was kept with
    // a plain number from before.
    EXPECT_EQ(Gold(), _goldAtStart + 500);
}

TEST_F(DialogsTest, APriceThatCannotBePaidIsExplainedByItsKind) {
    Dialogs().ShowNotEnough(Product(Quantity::Gold, 5));
    Dialogs().ShowNotEnough(Product(ProductAction::AddHint, 0, 1));
    // The gold price adds no error of its own. An action used as a price is reported and not
    // thrown, unlike the undefined condition below.
    EXPECT_THAT(TakeErrors(), ElementsAre("event cannot be price"));
    EXPECT_THROW(Dialogs().ShowNotEnough(Product(ProductCondition::Undefined, 0, 1)),
                 ArgumentOutOfRangeError);
    Dialogs().ShowNotEnough(Product(Quantity::Medal, 1));
    EXPECT_EQ(Get<StyledLabel>("Toast").text, "Not enough ticket");
    EXPECT_FALSE(Dialogs().OnAnyShow());

    // The two numbers become the mode and the stage of the message: 1 is shown as Normal and 3 as
    // stage 3.
    Dialogs().ShowNotEnough(Product(ProductCondition::FinishStage, 1, 3));
    EXPECT_EQ(Get<StyledLabel>("Message").text,
              "You need complete mode Normal in stage 3 to unlock or you can buy now.");
    Tap("OK");
    EXPECT_FALSE(Dialogs().OnAnyShow());
}

}  // namespace
}  // namespace quoits

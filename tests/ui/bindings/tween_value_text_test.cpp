/*
 * Sends update messages to a counter that moves its label towards a number in steps, then checks
 * the text, the amount of each step and the sound. The requests carry the key "Score", and Wait
 * lets the count run in between.
 */
#include "ui/bindings/tween_value_text.h"

#include <numeric>

#include "engine/widgets/label.h"
#include "game_support/kernel_test.h"

namespace quoits {
namespace {

using enum TextChangeAction;

class TweenValueTextTest : public KernelTest {
protected:
    TweenValueTextTest() {
        LoadScene(R"([{"name": "Counter", "components": {"Label": {},
            "TweenValueText": {"DisplayFormat": "x{0}", "ScoreSound": "audio/select.wav"}}}])");
        // Gets the amount of one step, not the new total.
        Counter().OnChanged = [this](int amount) { steps.push_back(amount); };
    }

    static TweenValueText& Counter() { return Get<TweenValueText>("Counter"); }
    static const std::string& Text() { return Get<Label>("Counter").text; }

    static void Request(TextChangeAction action, int value = 0, float duration = 0) {
        BaseView::Publish(TweenValueTextUpdate{"Score", action, value, duration});
    }

    std::vector<int> steps;
};

TEST_F(TweenValueTextTest, ACountTakesEqualStepsAndALastOneThatEndsOnItsTarget) {
    // Adding 100 at interval 10 takes 33 steps of 3 and a last one of 1. The last call comes even
    // when nothing is left, as a 0. Going down, a negative Add reports negative steps, but TweenTo
    // from 50 to 20 reports 30 steps of plus 1.
    const struct {
        int start;
        TextChangeAction action;
        int value;
        float duration;
        int interval;
        int fullSteps, step, last;
        std::string text;
    } cases[] = {
        {0, Add, 100, 0, 10, 33, 3, 1, "x0100"},      {0, Add, 10, 0, 10, 10, 1, 0, "x0010"},
        {150, Add, -100, 0, 10, 33, -3, -1, "x0050"}, {50, TweenTo, 20, 0.5F, 10, 30, 1, 0, "x0020"},
        {5, TweenTo, 900, 0, 10, 1, 895, 0, "x0900"}, {0, Add, 4, 0, 0, 1, 4, 0, "x0004"},
        {3, TweenTo, 3, 0, 0, 0, 0, 0, "x0003"},
    };
    for (const auto& count : cases) {
        // Cleared before Set, so the expected list also proves that Set reports no step.
        steps.clear();
        Counter().IntervalTime = count.interval;
        Request(Set, count.start);
        Request(count.action, count.value, count.duration);
        Wait(1);
        std::vector expected(count.fullSteps, count.step);
        expected.push_back(count.last);
        EXPECT_EQ(steps, expected) << count.text;
        EXPECT_EQ(Text(), count.text);
    }
}

TEST_F(TweenValueTextTest, AnAddCarriesOnFromACountThatItCutsOff) {
    Counter().TestAdd(100);
    Wait(0.1);
    EXPECT_EQ(Text(), "x0015");
    // Cut off at 15, yet the end is 200 and not 115: the new amount is added to the first target.
    Counter().TestAdd(100);
    Wait(1);
    EXPECT_EQ(Text(), "x0200");
}

TEST_F(TweenValueTextTest, SetEndsACountButOnlyStopEndsItsSound) {
    // Stop ignores the 7 it is sent. Its round starts from the 7 that Set left, and 15 more have
    // been counted when it stops, hence 22.
    for (const auto& [action, text, plays] : {std::tuple(Set, "x0007", 2U), std::tuple(Stop, "x0022", 0U)}) {
        TheAudio().effects.clear();
        Request(Add, 100);
        Wait(0.1);
        Request(action, 7);
        Wait(1);
        EXPECT_EQ(Text(), text);
        EXPECT_EQ(TheAudio().effects.size(), plays);
    }
}

TEST_F(TweenValueTextTest, TheDropsOfASlideAddUpToTheWholeWay) {
    for (const float duration : {1.0F, 0.0F}) {
        steps.clear();
        Request(Set, 500);
        Request(SmoothTweenTo, 0, duration);
        Wait(1.1);
        EXPECT_EQ(steps.size() > 1, duration > 0);
        // However the slide is divided, rounding must not lose or add anything on the way.
        EXPECT_EQ(std::accumulate(steps.begin(), steps.end(), 0), 500);
        EXPECT_EQ(Text(), "x0000");
    }
}

TEST_F(TweenValueTextTest, OtherKeysAndOtherMessagesMoveNothing) {
    Counter().Key = "Gold";
    Request(Set, 5);
    // A bare integer is not an update message, so the handler logs an error and leaves the text.
    Counter().Handler(Value::Own(5));
    EXPECT_EQ(Text(), "x0000");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Event is invalid")));
}

}  // namespace
}  // namespace quoits

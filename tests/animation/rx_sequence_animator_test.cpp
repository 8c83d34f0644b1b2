/*
 * Plays lists of steps one after another and reads the pose at moments that fall between steps.
 * StartAction picks the list, and a step adds its delay before, its time and its delay after to
 * the running clock. Faults in a list are collected with TakeErrors instead of being thrown by
 * StartAction.
 */
#include "animation/rx_sequence_animator.h"

#include "engine/render/sprite_renderer.h"
#include "game_support/animation_test.h"

namespace quoits {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RxSequenceAnimatorTest : public AnimationTest {
protected:
    static RxSequenceAnimator& Animator() { return Get<RxSequenceAnimator>("It"); }
};

TEST_F(RxSequenceAnimatorTest, PlaysEveryKindOfStepInTurn) {
    LoadScene(R"([{"name": "Guide", "transform": {"position": [100, 0]}, "children": [
        {"name": "Ripple", "active": false},
        {"name": "It", "components": {"SpriteRenderer": {},
            "ChangeSpriteBooleanActionScript": {"Target": ".", "SpriteOn": "art/guide/halo.svg"},
            "RxSequenceAnimator": {"Targets": ["Ripple"], "Scripts": ["."], "ScriptCustomPoint": [[0, 0], [105, 5]],
                "Sequences": [
                    {"Action": "SetPosition", "Position": [1, 1], "DelayAfter": 0.2},
                    {"Action": "Move", "Position": [3, 1], "Time": 0.4},
                    {"Action": "EnableTrue"}, {"Action": "TriggerActionTrue"},
                    {"Action": "ScaleTo", "Position": [2, 2], "Time": 0.4, "DelayBefore": 0.2},
                    {"Action": "RotateTo", "Position": [0, 0, 90], "Time": 0.4},
                    {"Action": "MoveToCustomPoint", "TargetIndex": 1, "Time": 0.4},
                    {"Action": "EnableFalse"}, {"Action": "TriggerActionFalse"}]}}}]}])");
    // Sequences is the one list filled in here, and it is what index 2 plays.
    Animator().StartAction(2);
    EXPECT_THAT(Position(), IsAt(1, 1));
    // The move ends at 0.2 + 0.4 = 0.6 s and the scale waits until 0.8 s, so 0.7 s shows the
    // switches done and the scale untouched.
    Wait(0.7);
    EXPECT_THAT(Position(), IsAt(3, 1));
    EXPECT_THAT(Scale(), IsAt(1, 1));
    EXPECT_TRUE(IsOn("Ripple") && *Get<SpriteRenderer>("It").sprite);
    Wait(1.4);
    // The custom point (105, 5) is a place in the world; under Guide at (100, 0) it is (5, 5)
    // locally.
    EXPECT_THAT(Position(), IsAt(5, 5));
    EXPECT_THAT(Scale(), IsAt(2, 2));
    EXPECT_NEAR(Angle(), 90, 1e-3);
    EXPECT_FALSE(IsOn("Ripple") || *Get<SpriteRenderer>("It").sprite);
}

TEST_F(RxSequenceAnimatorTest, LoopsTheChosenListUntilAnotherIsStartedOrItIsSwitchedOff) {
    Place(R"("RxSequenceAnimator": {"Loop": true, "DelayEachLoop1": 1,
        "Sequences": [{"Action": "Move", "Position": [500, 0], "Time": 1}, {"Action": "SetPosition", "Position": [7, 7]}],
        "Sequences1": [{"Action": "SetPosition", "Position": [1, 1]}]})");
    Animator().StartAction(0);
    Wait(0.5);
    Animator().StartAction(1);
    // It is now 1.4 s after the first start, when a list 0 still running would have gone on to (7,
    // 7).
    Wait(0.9);
    EXPECT_THAT(Position(), IsAt(1, 1));

    Object("It").GetTransform().SetLocalPosition({});
    // This completes the 1 s of DelayEachLoop1, so the next round sets the position again.
    Wait(0.1);
    EXPECT_THAT(Position(), IsAt(1, 1));

    Object("It").GetTransform().SetLocalPosition({});
    Object("It").SetActive(false);
    Wait(2);
    EXPECT_THAT(Position(), IsAt(0, 0));
}

TEST_F(RxSequenceAnimatorTest, FaultyListsRaiseAnErrorAndEnd) {
    Place(R"("RxSequenceAnimator": {"Loop": true, "Sequences": [{"Action": "SetPosition"}],
        "Sequences1": [{"Action": "EnableTrue", "TargetIndex": 3}]})");
    Animator().StartAction(0);
    // Three frames must bring a single error, so the loop has to end with its first report.
    Frames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("take no time")));
    Animator().StartAction(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("3")));
    Animator().Sequences1[0].Action = static_cast<RxSequenceAction>(9);
    Animator().StartAction(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Action")));
}

}  // namespace
}  // namespace quoits

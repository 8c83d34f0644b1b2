/*
 * Checks a group that plays its items on one looping clock, at moments that tell delays, jumps and
 * switches apart.
 */
#include "animation/script_animation.h"

#include "engine/widgets/label.h"
#include "game_support/animation_test.h"

namespace quoits {
namespace {

using ScriptAnimationTest = AnimationTest;

TEST_F(ScriptAnimationTest, TheTimelineLoopsOverItsLongestItemAndRestartsWhenSwitchedOn) {
    LoadScene(
        R"([{"name": "Group", "components": {"ScriptAnimationGroup": {"Items": ["It", "Word"]}}, "children": [
        {"name": "It", "rect": {}, "components": {"ScriptAnimationItem": {
            "Move": true, "StartMove": [0, 0], "EndMove": [100, 0], "MoveDelayAfter": 0.5,
            "Scale": true, "EndScale": [2, 2], "ScaleDelay": 0.5, "ScaleTime": 0}}},
        {"name": "Word", "active": false, "components": {"Label": {}, "ScriptAnimationItem": {
            "Delay": 0.2, "ActiveDelay": 0.1, "ActiveTime": 0.9, "Fade": true}}}]}])");
    Wait(0.2);
    EXPECT_FALSE(IsOn("Word"));
    Wait(0.2);
    EXPECT_THAT(Position(), IsAt(40, 0));
    EXPECT_THAT(Scale(), IsAt(1, 1));
    EXPECT_TRUE(IsOn("Word"));
    // The fade began at 0.2 s with the item's Delay, so a fifth of it is done; the item itself
    // came on at 0.2 + 0.1 = 0.3 s.
    EXPECT_NEAR(Get<Label>("Word").color->a, 0.8, 1e-3);
    Wait(1);
    EXPECT_THAT(Position(), IsAt(100, 0));
    // A ScaleTime of 0 makes the scale jump at 0.5 s.
    EXPECT_THAT(Scale(), IsAt(2, 2));
    EXPECT_FALSE(IsOn("Word"));
    Wait(0.6);
    // The longest item lasts 1 + 0.5 = 1.5 s, so 2 s is 0.5 s into the second round.
    EXPECT_THAT(Position(), IsAt(50, 0));

    Object("Group").SetActive(false);
    Object("Group").SetActive(true);
    Wait(0.1);
    EXPECT_THAT(Position(), IsAt(10, 0));
}

TEST_F(ScriptAnimationTest, ATimelineWithoutItemsIsAnError) {
    Place(R"("ScriptAnimationGroup": {})");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no items")));
}

}  // namespace
}  // namespace quoits

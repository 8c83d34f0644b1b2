/*
 * Poses a two-bone figure through its animation tracks and checks the result in two ways: by the
 * computed position of the hand and by the colour of drawn pixels. State fetches the animation
 * state of the loaded figure, tests set animations on its tracks, and time then passes through
 * Wait or Frames.
 */
#include "engine/base/error.h"
#include "engine/reflect/json.h"
#include "engine/widgets/skeleton_graphic.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using testing::HasSubstr;

/// An arm that hangs at (10, 0), with a red hand 100 units along it.
class SkeletonTest : public EngineTest {
protected:
    // The hand's position is relative to the arm, so turning the arm swings it round (10, 0).
    // Curve values replace the resting value rather than add to it: "reach" starts at 100, where
    // the hand already rests.
    SkeletonTest() {
        AddAsset("art/hand.svg",
                 "<svg width='20' height='20'><rect width='20' height='20' fill='red'/></svg>");
        LoadScene(R"([{"name": "Canvas", "rect": {}, "components": {"Canvas": {}}, "children": [
          {"name": "Figure", "rect": {}, "components": {"SkeletonGraphic": {"skeletonData": {
            "bones": [{"name": "arm", "position": [10, 0]},
                      {"name": "hand", "parent": "arm", "position": [100, 0], "sprite": "art/hand.svg"}],
            "animations": [
              {"name": "raise", "timelines": [
                {"bone": "arm", "property": "Rotation", "curve": {"keys": [[0, 0, 90, 90], [1, 90, 90, 90]]}}]},
              {"name": "reach", "timelines": [
                {"bone": "hand", "property": "X", "curve": {"keys": [[0, 100, 50, 50], [2, 200, 50, 50]]}}]},
              {"name": "drop", "timelines": [
                {"bone": "arm", "property": "Rotation", "curve": {"keys": [[0, -90, 0, 0]]}}]}]
          }}}}]}])");
    }

    static SkeletonState& State() { return Get<SkeletonGraphic>("Figure").AnimationState(); }

    // The hand is the last bone in the pose. Rounding hides the small errors of the rotation.
    static Vec2Int Hand() { return glm::round(State().Pose().back().toSkeleton.origin); }

    /// `point` is measured from the middle of the screen.
    static bool IsRedAt(Vec2Int point) {
        // The middle of the screen is pixel (270, 480). Image rows count downwards while y points
        // up, hence the minus.
        return Drawing::Capture().At(270 + point.x, 480 - point.y) == Pixel{255, 0, 0, 255};
    }
};

TEST_F(SkeletonTest, DrawsItsBonesWhereTheAnimationHasLeftThemUntilItIsInitialisedAgain) {
    // At rest the hand lies at 10 + 100 = 110 to the right.
    EXPECT_TRUE(IsRedAt({110, 0}));
    // The duration is the time of the last key.
    EXPECT_EQ(State().SetAnimation(0, "raise", false).animation.Duration(), 1);
    Wait(1.5);
    // Half a second after the end of an animation that does not loop, the arm still stands at 90
    // degrees.
    EXPECT_TRUE(IsRedAt({10, 100}));
    EXPECT_FALSE(IsRedAt({110, 0}));

    // Clears the tracks and returns the bones to rest without any frame passing.
    Get<SkeletonGraphic>("Figure").Initialize(true);
    EXPECT_EQ(State().GetCurrent(0), nullptr);
    EXPECT_TRUE(IsRedAt({110, 0}));
}

TEST_F(SkeletonTest, TracksPlayTogetherAndTheHigherOneWins) {
    // Track 1 is set before track 0 on purpose: the number decides which wins, not the order of
    // the calls.
    State().SetAnimation(1, "reach", true);
    State().SetAnimation(0, "raise", false);
    Wait(3);
    // After 3 s the loop of 2 s stands at 1 s, halfway from 100 to 200, and the arm has stayed at
    // 90 degrees: 150 straight up from (10, 0).
    EXPECT_EQ(Hand(), Vec2Int(10, 150));
    State().SetAnimation(1, "drop", true);
    Frames();
    // "drop" takes the place of "reach", so the hand is back at 100, and its -90 degrees beat the
    // 90 of the lower track.
    EXPECT_EQ(Hand(), Vec2Int(10, -100));
}

TEST_F(SkeletonTest, NamesThatLeadNowhereAreErrors) {
    EXPECT_THROW(State().SetAnimation(0, "dance", false), MissingKeyError);
    // A parent must stand earlier in the list, which rules out cycles: a bone can name neither
    // itself nor a later one.
    const char* cases[][2] = {
        {R"({"bones": [{"name": "a", "parent": "a"}]})", "no earlier bone"},
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "no earlier bone"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "used twice"},
        {R"({"animations": [{"name": "x", "timelines": [{"bone": "a"}]}]})", "which is no bone"},
    };
    for (const auto& texts : cases) {
        EXPECT_THAT(ErrorOf([&] { FromJson<SkeletonData>(texts[0], JsonSource::Authored); }),
                    HasSubstr(texts[1]));
    }
}

}  // namespace
}  // namespace quoits

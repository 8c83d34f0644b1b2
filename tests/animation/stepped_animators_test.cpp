/*
 * Plays resize and fill animators, built from JSON on an object named It, and samples its size or
 * fill at chosen moments. Each test places the object before using the fixture's getters, which
 * look it up by name at each call.
 */
#include "animation/stepped_animators.h"

#include "engine/widgets/image.h"
#include "game_support/animation_test.h"

namespace quoits {
namespace {

class SteppedAnimatorTest : public AnimationTest {
protected:
    static BaseRxAnimator& Animator() { return Get<BaseRxAnimator>("It"); }
    static Vec2 Size() { return Get<RectTransform>("It").sizeDelta; }
    static float Fill() { return Get<Image>("It").fillAmount; }
};

TEST_F(SteppedAnimatorTest, BothResizesEndAtTheSizeInTheScene) {
    Place(R"("RxResizeAnimator": {"ResizeInSize": [0, 100], "ResizeInTime": 1, "ResizeInEase": "OutBack",
        "ResizeOutSize": [300, 300], "ResizeOutDelay": 0.2})",
          false);
    Animator().IO_AnimatorIn().Subscribe();
    Wait(0.5);
    // Halfway through 1 s the width is the linear midpoint of 0 and 100, although OutBack would be
    // past 100 by then.
    EXPECT_THAT(Size(), IsAt(50, 100, 3));
    EXPECT_TRUE(Animator().IsAnimating() && IsOn());
    Wait(0.6);
    EXPECT_EQ(Animator().State, RxAnimatorState::Idle);

    Animator().Animator_Out();
    Wait(0.46);
    // Of the 0.46 s, 0.2 s is delay; 0.26 s of a 0.5 s resize takes the width from 300 to about
    // 196.
    EXPECT_THAT(Size(), IsAt(200, 200, 10));
    Wait(0.4);
    EXPECT_THAT(Size(), IsAt(100, 100));
    EXPECT_FALSE(Animator().IsAnimating() || IsOn());
    EXPECT_THAT(Play(Animator().IO_AnimatorInThenOut()), About(1.7, 6));
}

TEST_F(SteppedAnimatorTest, TheFillRisesForInAndIgnoresOut) {
    Place(R"("Image": {}, "RxImageFillAnimator": {"DelayBefore": 0.5})");
    Animator().Animator_In();
    EXPECT_EQ(Fill(), 0);
    Wait(2);
    // After the 0.5 s delay 1.5 s have run, half of a 3 s fill.
    EXPECT_NEAR(Fill(), 0.5, 0.02);
    Wait(2);
    EXPECT_THAT(Play(Animator().IO_AnimatorOut()), About(kFrameSeconds, 0));
    EXPECT_EQ(Fill(), 1);
}

TEST_F(SteppedAnimatorTest, AReversedFillEmptiesForOutEvenWithoutAReset) {
    Place(R"("Image": {}, "RxImageFillAnimator": {"Reverse": true, "FillTime": 1})");
    Animator().Animator_Out();
    Wait(0.24);
    EXPECT_NEAR(Fill(), 0.75, 0.02);
}

TEST_F(SteppedAnimatorTest, NoDurationGivesTheEndValue) {
    Place(R"("Image": {}, "RxImageFillAnimator": {"FillTime": 0, "Others": [".:RxResizeAnimator"]},
        "RxResizeAnimator": {"ResizeInTime": 0})");
    Animator().Animator_In();
    Frames(2);
    EXPECT_EQ(Fill(), 1);
    EXPECT_EQ(Size(), Vec2(100, 100));
}

}  // namespace
}  // namespace quoits

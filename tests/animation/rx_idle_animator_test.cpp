/*
 * Runs looping channels and reads them in the middle of a pass, so the expected numbers come from
 * the time left over after whole passes. Scale and fade go to and fro, while the turn runs one
 * way, by default 360 degrees in 3 s. The loops follow scaled time and stand still at a scale of
 * 0.
 */
#include "animation/rx_idle_animator.h"

#include "engine/rx/time.h"
#include "engine/widgets/image.h"
#include "game_support/animation_test.h"

namespace quoits {
namespace {

class RxIdleAnimatorTest : public AnimationTest {
protected:
    static RxIdleAnimator& Animator() { return Get<RxIdleAnimator>("It"); }
    static float Alpha() { return Get<Image>("It").color->a; }
};

TEST_F(RxIdleAnimatorTest, EachChannelKeepsItsOwnPeriodUntilOut) {
    Place(
        R"("Image": {}, "RxIdleAnimator": {"StartOnEnable": true, "Scale": true, "ScaleTo": [2, 2], "Fade": true,
        "FadeTime": 2, "Rotate": true, "Move": true})");
    Wait(1.25);
    // Scale passes take 1 s, so 1.25 s is a quarter of the way back from 2. The fade takes 2 s and
    // stands at 1 - 1.25 / 2 = 0.375.
    EXPECT_THAT(Scale(), IsAt(1.75, 1.75, 0.05));
    EXPECT_NEAR(Alpha(), 0.375, 0.03);
    EXPECT_NEAR(Angle(), 150, 5);
    Wait(2.5);
    EXPECT_NEAR(Angle(), 90, 8) << "one direction starts again";
    EXPECT_THAT(Position(), IsAt(2.5, 0, 0.2));

    const Vec2 reached = Position();
    Time::SetScale(0);
    Wait(1);
    EXPECT_EQ(Position(), reached);
    Time::SetScale(1);
    Animator().Animator_Out();
    Wait(1);
    EXPECT_THAT(Scale(), IsAt(1, 1));
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(Angle(), 0);
    // Out brings scale, alpha and angle back to rest but leaves the position where the loop had
    // it.
    EXPECT_EQ(Position(), reached);
    EXPECT_FALSE(Animator().IsAnimating());
}

TEST_F(RxIdleAnimatorTest, ASharedClockHoldsAfterEachPeriod) {
    Place(R"("Image": {}, "RxIdleAnimator": {"StartOnEnable": true, "IdleTime": 2, "DelayBeforeOut": 0.5,
        "ScaleTo": [3, 3], "Rotate": true})");
    Wait(1);
    // IdleTime puts scale and fade on one clock without their own switches: 1 s of 2 is halfway
    // from 1 to 3. The hold lasts from 2 to 2.5 s, then the way back begins. Rotate has no effect
    // here.
    EXPECT_THAT(Scale(), IsAt(2, 2, 0.03));
    Wait(1.4);
    EXPECT_THAT(Scale(), IsAt(3, 3));
    EXPECT_EQ(Alpha(), 0);
    Wait(1.1);
    EXPECT_NEAR(Alpha(), 0.5, 0.03);
    EXPECT_EQ(Angle(), 0);
}

TEST_F(RxIdleAnimatorTest, ANewInKeepsItBusyAndSwitchingOffEndsTheLoop) {
    Place(R"("RxIdleAnimator": {"Rotate": true})", false);
    EXPECT_THAT(Play(Animator().IO_AnimatorIn()), About(kFrameSeconds, 0));
    Wait(0.5);
    Animator().Animator_In();
    Wait(0.5);
    EXPECT_TRUE(Animator().IsAnimating());
    const float angle = Angle();
    // The second In starts the turn again from 0; a turn that had gone on would be near 120.
    EXPECT_NEAR(angle, 60, 5);
    Object("It").SetActive(false);
    Object("It").SetActive(true);
    Wait(0.5);
    EXPECT_EQ(Angle(), angle);
}

TEST_F(RxIdleAnimatorTest, OutDuringTheDelayKeepsTheLoopFromStarting) {
    Place(R"("RxIdleAnimator": {"StartOnEnable": true, "Rotate": true, "DelayBeforeIn": 1})");
    Animator().Animator_Out();
    Wait(2);
    EXPECT_EQ(Angle(), 0);
}

TEST_F(RxIdleAnimatorTest, InThenOutLoopsWithoutMovingUntilAReset) {
    Place(R"("RxIdleAnimator": {"Rotate": true, "Move": true})");
    Animator().Animator_InThenOut();
    Wait(1);
    EXPECT_NEAR(Angle(), 120, 5);
    EXPECT_THAT(Position(), IsAt(10, 20));
    Animator().Prepare();
    Frames();
    EXPECT_FALSE(Animator().IsAnimating());
}

TEST_F(RxIdleAnimatorTest, APeriodOfZeroIsAnError) {
    Place(R"("RxIdleAnimator": {"StartOnEnable": true, "IdleTime": 0})");
    Frames(3);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("period")));
}

}  // namespace
}  // namespace quoits

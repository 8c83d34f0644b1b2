/*
 * Moves two layers under one controller: Rain falls along y without looping, while Cloud drifts
 * along x and loops. Both start at 0 on the axis they move along, and the fixture sets them moving
 * before a test body runs.
 */
#include "animation/parallax.h"

#include "core/messages.h"
#include "game_support/animation_test.h"

namespace quoits {
namespace {

class ParallaxTest : public AnimationTest {
protected:
    ParallaxTest() {
        LoadScene(
            R"([{"name": "Sky", "components": {"ParallaxController": {"EndPos": -10, "RespawnPos": 10}}, "children": [
            {"name": "Rain", "active": false, "transform": {"position": [1, 0]},
             "components": {"ParalaxItem": {"Velocity": [0, -5], "ParalaxCondition": "LowerThanY"}}},
            {"name": "Cloud", "transform": {"position": [0, 2]},
             "components": {"ParalaxItem": {"Velocity": [-5, 0], "ParalaxCondition": "LowerThanX", "Loop": true}}}]}])");
        Get<ParallaxController>("Sky").StartMoving();
    }
};

TEST_F(ParallaxTest, LayersJumpBackAtTheEndLineUntilTheScreenIsCleared) {
    Wait(2.5);
    // At 5 units a second the layer reaches -10 after 2 s, jumps to 10 and has covered 2.5 more by
    // now.
    EXPECT_THAT(Position("Rain"), IsAt(1, 7.5, 0.15));
    EXPECT_THAT(Position("Cloud"), IsAt(7.5, 2, 0.15));
    SubjectController::OnClearScreen->OnNext(true);
    EXPECT_FALSE(IsOn("Cloud"));
    EXPECT_THAT(Position("Cloud"), IsAt(0, 2));
}

TEST_F(ParallaxTest, AfterASpeedUpOnlyLoopingLayersRemain) {
    CoreView::Publish(SpeedUpThenStopCloudingEvent{});
    Wait(2);
    EXPECT_FLOAT_EQ(*ParalaxItem::SpeedUpScale, 3);
    EXPECT_TRUE(IsOn("Cloud") && !IsOn("Rain"));
    EXPECT_THAT(Position("Rain"), IsAt(1, 0));
}

TEST_F(ParallaxTest, StartingAgainEndsASpeedUpHalfway) {
    Get<ParallaxController>("Sky").SpeedUpThenStop();
    Wait(1);
    Get<ParallaxController>("Sky").StartMoving();
    Wait(1);
    // One second at plain speed from 0 gives -5, so the restart put the layer back and dropped the
    // speed-up.
    EXPECT_THAT(Position("Rain"), IsAt(1, -5));
}

}  // namespace
}  // namespace quoits

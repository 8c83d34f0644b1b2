/*
 * Loads the Skeleton scene, starts the figure with its Play button and follows which animation
 * each track holds through the delay, the later steps and the reset.
 */
#include "animation/rx_skeleton_play.h"

#include "engine/widgets/skeleton_graphic.h"
#include "game_support/animation_test.h"

namespace quoits {
namespace {

class RxSkeletonPlayTest : public AnimationTest {
protected:
    static std::string Playing(int track) {
        const TrackEntry* entry = Get<SkeletonGraphic>("Figure").AnimationState().GetCurrent(track);
        // A track with nothing on it gives a null entry, read here as an empty name.
        return entry != nullptr ? entry->animation.name : "";
    }
};

TEST_F(RxSkeletonPlayTest, ShowsTheFigureAndPlaysItsStepsUntilAReset) {
    Scenes::Load("Skeleton");
    Tap("Play");
    EXPECT_FALSE(IsOn("Figure"));
    Wait(0.7);
    EXPECT_TRUE(IsOn("Figure"));
    EXPECT_EQ(Playing(0), "lean");
    EXPECT_EQ(Playing(1), "");
    Wait(0.1);
    Play(Get<RxSkeletonPlay>("Figure").IO_AnimatorOut());
    EXPECT_EQ(Playing(0), "stand");
    EXPECT_EQ(Playing(1), "twirl");

    Get<RxSkeletonPlay>("Figure").ResetAnimation(true);
    EXPECT_FALSE(IsOn("Figure"));
    EXPECT_EQ(Playing(1), "");
}

}  // namespace
}  // namespace quoits

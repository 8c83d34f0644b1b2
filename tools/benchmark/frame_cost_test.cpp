#include <gtest/gtest.h>

#include "benchmark/metered_game.h"
#include "playtest/game_state.h"

namespace quoits {
namespace {

TEST(FrameCostTest, ARestingFrameDrawsNothingAndOnlyTheSaveTickAllocates) {
    constexpr int kFramesPerSaveTick = 150;
    MeteredGame game;
    // The ads and the reminders are set up in the first seconds, and the banner changes after a minute.
    game.Wait(10);
    std::vector<int> allocating;
    for (int frame = 0; frame < 10 * kFramesPerSaveTick; ++frame) {
        const FrameCost cost = game.Frame();
        ASSERT_EQ(cost.drawCalls, 0) << "frame " << frame;
        if (cost.allocations > 0) allocating.push_back(frame % kFramesPerSaveTick);
    }
    for (const int phase : allocating) EXPECT_EQ(phase, allocating.front());
}

TEST(FrameCostTest, RingsFlyOverFourteenTowersInAtMostTenDrawCalls) {
    MeteredGame game;
    ASSERT_EQ(ReadGameState().towers.size(), 14U);
    for (int move = 0; move < 3; ++move) {
        game.PrepareMove();
        EXPECT_GT(game.Frame().drawCalls, 0);
        ASSERT_TRUE(MeteredGame::AreRingsMoving());
        while (MeteredGame::AreRingsMoving()) ASSERT_LE(game.Frame().drawCalls, 10);
    }
}

TEST(FrameCostTest, ALiftedRingMovesOneFrameAfterThePressHoweverLongTheRest) {
    MeteredGame game;
    for (const double rest : {2.0, 2.02, 2.04, 2.06}) {
        game.Wait(rest);
        game.TouchTower(0);
        // The lift begins in this frame, with the ring still where it lay.
        game.Frame();
        EXPECT_GT(game.Frame().drawCalls, 0) << "after " << rest << " s";
        game.WaitUntilStill();
        game.TouchTower(0);
    }
}

}  // namespace
}  // namespace quoits

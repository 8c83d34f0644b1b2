#include "gameplay/water/water_sort_game_board.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/render/sprite_renderer.h"
#include "game_support/game_test.h"
#include "gameplay/game_root.h"
#include "gameplay/water/pour_controller.h"

namespace quoits {
namespace {

class WaterBoardTest : public GameTest {
protected:
    static constexpr int kLevel = 3;

    WaterBoardTest() {
        const std::filesystem::path folder = "tests/fixtures/water";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path());
            AddAsset(entry.path().lexically_relative(folder).string(),
                     std::string(std::istreambuf_iterator(file), {}));
        }
    }

    static TubeView& Tube(int index) {
        return *At(GameRoot::Instance->board.As<WaterSortGameBoard>()->Towers(), index);
    }
};

TEST_F(WaterBoardTest, LevelIsUndoneResumedAfterAKillAndPouredToAWin) {
    LaunchAt(kLevel);
    Move(0, 3);
    const Towers afterOnePour = State().towers;
    EXPECT_NE(afterOnePour, ListedLevel(kLevel));

    StartMove(1, 4);
    Tap("btn_Undo");
    EXPECT_EQ(State().undos, 5) << "no undo during a pour";
    WaitUntilStill();
    EXPECT_NE(State().towers, afterOnePour);
    TapTower(2);
    EXPECT_EQ(State().selected, 2);
    Press("btn_Undo");
    EXPECT_EQ(State().towers, afterOnePour);
    EXPECT_EQ(State().selected, std::nullopt);

    RelaunchAfterKill();
    EXPECT_EQ(State().towers, afterOnePour);
    EXPECT_EQ(State().undos, 4);

    WinLevel();
    Press("btn_NextGame");
    Wait(1);
    EXPECT_EQ(State().towers, ListedLevel(kLevel + 1));
}

TEST_F(WaterBoardTest, PoursWhatFitsAndPutsARefusedTubeBack) {
    LaunchAt(kLevel, Towers{{2, 1, 1}, {2, 2, 1}, {1, 2}});
    Move(0, 2);
    EXPECT_EQ(State().selected, std::nullopt);
    Move(0, 1);
    EXPECT_EQ(State().towers, (Towers{{2, 1}, {2, 2, 1, 1}, {1, 2}}));
}

TEST_F(WaterBoardTest, PourThatArrivesTooLatePoursNothing) {
    const struct {
        const char* finds;
        Towers before;
        Point second;
        Towers after;
    } cases[] = {
        {"another colour", {{2, 1}, {1, 2}, {}}, {1, 2}, {{2}, {1, 2}, {1}}},
        {"no room", {{2, 1}, {2, 1}, {2, 2, 1}}, {1, 2}, {{2}, {2, 1}, {2, 2, 1, 1}}},
        {"its target gone", {{2, 1}, {}, {2, 1}}, {2, 1}, {{2, 1}, {1}, {2}}},
    };
    for (const auto& [finds, before, second, after] : cases) {
        LaunchAt(kLevel, before);
        StartMove(0, 2);
        Move(second.Col, second.Row);
        EXPECT_EQ(State().towers, after) << finds;
        EXPECT_EQ(SizeOf(GameRoot::Instance->board->Game().states), 1) << finds;
    }
}

TEST_F(WaterBoardTest, KillBetweenTheEndsOfTwoPoursIntoOneTubeDoublesNoLayer) {
    LaunchAt(kLevel, Towers{{2, 1}, {2, 1, 1}, {1}, {2, 2}});
    StartMove(0, 2);
    StartMove(1, 2);
    Wait(2.6);
    EXPECT_EQ(Tube(2).CountEmpty(), 0);
    TapTower(2);
    EXPECT_EQ(State().selected, std::nullopt) << "a tube that is being filled stays down";

    RelaunchAfterKill();
    EXPECT_EQ(State().towers, (Towers{{2}, {2, 1, 1}, {1, 1}, {2, 2}}));
}

TEST_F(WaterBoardTest, RetryInMidPourLeavesTheTubesAtRest) {
    LaunchAt(kLevel);
    StartMove(0, 3);
    Wait(1.5);
    ASSERT_TRUE(Tube(0).startedPouring);
    Press("btn_Retry");
    Wait(3);
    EXPECT_FALSE(State().busy);
    EXPECT_EQ(State().towers, ListedLevel(kLevel));
    EXPECT_EQ(Tube(3).CountEmpty(), kTowerHeight);
}

TEST_F(WaterBoardTest, TiltFollowsItsTablesToTheirEnds) {
    LaunchAt(kLevel);
    PourController& pour = *Tube(0).pourController;
    for (const auto& [tilt, angle, topHeight] :
         {std::array{1.5F, 57.0F, 0.13F}, {5.0F, 95.0F, 0.0F}, {7.0F, 95.0F, 0.0F}}) {
        pour.SetDegreeT(tilt);
        EXPECT_NEAR(EulerZ(pour.rotateTransform->localRotation), 360 - angle, 0.01) << tilt;
        EXPECT_NEAR(pour.spriteSizeAndAnchor.renderers.back()->size->y, topHeight, 0.001) << tilt;
    }
}

}  // namespace
}  // namespace quoits

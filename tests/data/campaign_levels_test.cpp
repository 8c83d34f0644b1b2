/*
 * Reads campaign levels from their texts and checks the bricks, the scores for stars, the endless
 * rows and the filling of the level group. Texts are added as assets under the file names that the
 * loader asks for, mostly with one shared sample. LevelLoader picks the text, LevelReader turns it
 * into bricks, and the level then answers questions about them.
 */
#include <set>

#include "data/level_loader.h"
#include "data/player_data_controller.h"
#include "game_support/kernel_test.h"

namespace quoits {
namespace {

using testing::ElementsAre;

using CampaignLevelsTest = KernelTest;

// Two rows of nine kinds, followed by two rows of numbers for the same places.
constexpr std::string_view kLevel =
    "1,2,0,0,0,0,0,0,9,\n21,0,0,0,0,0,0,0,4\n-5,6,7,0,0,0,0,0,1,\n0,0,0,0,0,0,0,0,3\n";

TEST_F(CampaignLevelsTest, TheSessionsStageIsReadFromItsText) {
    AddAsset("normal/mapdata3.txt", kLevel);
    // Levels count from 0 and files from 1, so level 2 is read from mapdata3.
    PlayerDataController::SessionData().CurrentLevel().Set(2);
    const LegacyLevel level = PlayerDataController::CurrentLevel();

    // Column 0 of row 1 has kind 1 and number -5, giving the value 5. Next to it, kind 2 with 6
    // gives 12, and kind 0 with 7 gives no brick. The list runs by column, then by row.
    EXPECT_THAT(level.Bricks,
                ElementsAre(Brick{{0, 1}, 15, 5, 0}, Brick{{0, 2}, 0, 0, 9}, Brick{{1, 1}, 15, 12, 0},
                            Brick{{8, 1}, 15, 51, 4}, Brick{{8, 2}, 12, 3, 0}));
    EXPECT_EQ(std::tuple(level.Col, level.Row, level.Star3), std::tuple(9, 2, 60));
    EXPECT_EQ(level.GetBricks(3).size(), 2U);
}

TEST_F(CampaignLevelsTest, FaultyTextsAreReported) {
    AddAsset("normal/mapdata7.txt", "11,1,0,0,0,0,0,0,0-1,1,0,0,0,0,0,0,0");
    EXPECT_EQ(LevelLoader::GetLevel(6).Bricks.size(), 1U);
    // Kind 11 is reported after the file number 7 and skipped; the brick beside it is still read.
    EXPECT_THAT(TakeErrors(), ElementsAre("7not handle 11"));
    EXPECT_THROW(LevelLoader::GetLevel(7), Error);
    // Nine numbers make one row of kinds without the row of numbers that belongs to it.
    EXPECT_THROW(LevelReader::getLevel("1,0,0,0,0,0,0,0,0"), FormatError);
}

TEST_F(CampaignLevelsTest, AHundredBallLevelKeepsItsKindWhenCloned) {
    // The same text goes under all thirty names, so the result does not depend on which level is
    // picked.
    for (int i = 1; i <= 30; ++i) AddAsset(fmt::format("normal/100ball/mapdata100ball_{}.txt", i), kLevel);
    const auto clone = LevelLoader::Get100BallLevel().IClone();
    EXPECT_EQ(clone->LevelType(), LevelType::Ball100);
    EXPECT_EQ(clone->Star3, 60);
}

TEST_F(CampaignLevelsTest, BricksAreEditedByTheirPointAndScoresEarnStars) {
    LegacyLevel level;
    level.Set({1, 3}, {.Point = {1, 3}, .Value = 1});
    level.Set({1, 3}, {.Point = {1, 3}, .Value = 2});
    level.Set({1, 4}, {.Point = {1, 4}});
    // The second Set replaced the brick at its point, and the one with value 0 is left out here
    // although it can still be found by its point.
    EXPECT_THAT(level.GetStartBricks(), ElementsAre(Brick{.Point = {1, 3}, .Value = 2}));
    level.RemoveAt({1, 3});
    EXPECT_FALSE(level[Point(1, 3)]);
    EXPECT_TRUE(level[Point(1, 4)]);

    level.Star3 = 100;
    // With 100 points for three stars, 70 is the least for two; 69 earns one and a negative score
    // none.
    for (const auto& [score, stars] : {std::pair(100, 3), {70, 2}, {69, 1}, {-1, 0}}) {
        EXPECT_EQ(level.CalStar(score), stars) << score;
    }
}

TEST_F(CampaignLevelsTest, EndlessRowsHaveOneGapAndNoTwoBricksInAColumn) {
    const ClassicLegacyLevel level;
    std::set<int> gaps, sizes, startSizes;
    // The rows are random, and the sets must hold each possible gap and size, which takes many
    // draws.
    for (int i = 0; i < 200; ++i) {
        startSizes.insert(SizeOf(level.GetStartBricks()));
        const std::vector<Brick> bricks = level.GetBricks(12);
        gaps.insert(bricks[0].Point.Col);
        sizes.insert(SizeOf(bricks));
        std::set<int> columns;
        for (const Brick& brick : bricks) {
            ASSERT_TRUE(columns.insert(brick.Point.Col).second);
            // GetBricks(12) fills the row with index 11.
            ASSERT_EQ(brick.Point.Row, 11);
            ASSERT_EQ(brick.Value, brick.Special == Brick::kGap ? 0 : 3);
        }
    }
    EXPECT_THAT(gaps, ElementsAre(3, 4, 5, 6, 7));
    EXPECT_THAT(sizes, ElementsAre(5, 6));
    EXPECT_THAT(startSizes, ElementsAre(5, 6, 7, 8));
}

TEST_F(CampaignLevelsTest, TheReaderFillsTheGroupFromAFolderOrLeavesItAlone) {
    AddAsset("LevelGroup.json", R"({"ListLevel": [{"Index": 7}], "Levels2": [{"Bricks": [{"Mask": 15}]}]})");
    const TempFolder folder;
    LoadScene(R"([{"name": "Reader", "components": {"LevelReader": {}}}])");
    auto& reader = Get<LevelReader>("Reader");
    reader.SourceFolder = folder.Path();
    // The folder is still empty, so the reader throws and leaves the group as the asset had it,
    // with one level.
    EXPECT_THROW(reader.Test(), Error);
    LevelGroup& group = **LevelLoader::_LevelGroup;
    EXPECT_EQ(group.Levels2.size(), 1U);

    for (int i = 1; i <= 2000; ++i) folder.Write(fmt::format("mapdata{}.txt", i), kLevel);
    reader.Test();
    group.SetLevel();
    EXPECT_EQ(group.ListLevel.back().Index, 1999);
    // Index 1999 is the last of 2000. The sample gives 75 here but 60 through LevelLoader, so the
    // two figures must not be swapped.
    EXPECT_EQ(At(group.Levels2, 1999).Star3, 75);
}

}  // namespace
}  // namespace quoits

/*
 * Checks the rules of a level stored as a flat list of cells, four to a tower, bottom first, with
 * 0 for an empty cell. The first tests turn such lists into towers, ask about their shape and move
 * rings between them. Later ones deal and renumber a level, then store a GameData as JSON, read it
 * back and take its history apart.
 */
#include "gameplay/level.h"

#include "engine/reflect/json.h"
#include "gameplay/game_data.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using testing::ElementsAre;

SerializedLevel Cells(std::vector<int> data) {
    return {.data = std::move(data)};
}

TEST(SerializedLevel, BecomesFourCellsATowerAndASpare) {
    // The ninth cell does not fill a tower, so it is left out: two towers come from the first
    // eight, and ToLevel and ToReverseLevel add an empty one behind them.
    const SerializedLevel level = Cells({1, 2, 3, 4, 5, 0, 0, 0, 9});
    EXPECT_THAT(level.ToLevel().inputs,
                ElementsAre(ArrayInt(1, 2, 3, 4), ArrayInt(5, 0, 0, 0), EmptyTower()));
    EXPECT_THAT(level.ToReverseLevel().inputs,
                ElementsAre(ArrayInt(4, 3, 2, 1), ArrayInt(0, 0, 0, 5), EmptyTower()));
    EXPECT_EQ(level.ToLevelNoAddTube().inputs.size(), 2);
    EXPECT_THAT(Cells({}).ToLevel().inputs, ElementsAre(EmptyTower()));
    // Towers count from 0 and there are two whole ones, so index 2 is out of range.
    EXPECT_THROW(level.countEmpty(2), IndexError);
}

TEST(SerializedLevel, TellsTheShapeOfALevel) {
    EXPECT_TRUE(Cells({0, 0, 0, 0}).isValid());
    EXPECT_FALSE(Cells({11, 11, 11, 0}).isValid());
    EXPECT_TRUE(Cells({0, 0, 0, 0, 3, 3, 3, 3}).isFinish());
    // One colour split evenly over two towers is not a finished level.
    EXPECT_FALSE(Cells({3, 3, 0, 0, 3, 3, 0, 0}).isFinish());
    EXPECT_EQ(Cells({0, 0, 0, 0, 1, 2, 2, 2, 3, 3, 3, 3}).havedStacked(), 3);
    EXPECT_EQ(Cells({2, 2, 2, 1, 3, 3, 3, 3}).havedStacked(), 3);
    const SerializedLevel towers = Cells({2, 2, 2, 1, 3, 3, 3, 3, 1, 2, 2, 2, 4, 4, 4, 0, 0, 0, 0, 0});
    EXPECT_THAT((std::vector{towers.finish(0), towers.finish(1), towers.finish(2), towers.finish(3),
                             towers.finish(4)}),
                ElementsAre(true, true, false, false, false));
    EXPECT_TRUE(Cells({1, 2, 2, 2}).Has3());
    EXPECT_FALSE(Cells({1, 1, 2, 2, 0, 0, 0, 0}).Has3());
    EXPECT_EQ(Cells({1, 1, 2, 3, 2, 2, 1, 3, 0, 0, 0, 0}).count2(), 3);
    EXPECT_FALSE(Cells({1, 2, 2, 2, 1, 3, 3, 3, 1, 4, 4, 4, 1, 2, 3, 4}).InFourTower());
    EXPECT_TRUE(Cells({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}).InFourTower());
}

TEST(SerializedLevel, MovesAsMuchOfTheTopRunAsFits) {
    // Tower 0 ends in three 2s. They may not go onto the 1 of tower 2, and tower 1 has two free
    // cells, so two of them move and one stays. Tower 1 is then full and refuses the next move.
    SerializedLevel level = Cells({1, 2, 2, 2, 3, 2, 0, 0, 1, 0, 0, 0});
    EXPECT_FALSE(level.Move(0, 2));
    EXPECT_FALSE(level.Move(0, 0));
    EXPECT_TRUE(level.Move(0, 1));
    EXPECT_THAT(level.data, ElementsAre(1, 2, 0, 0, 3, 2, 2, 2, 1, 0, 0, 0));
    EXPECT_FALSE(level.Move(0, 1));
}

using LevelDealTest = EngineTest;

TEST_F(LevelDealTest, ADealIsValidAndCanBeRenumbered) {
    // 24 cells make six towers. Dealing with 2 leaves the last two empty, which gives the 8 free
    // cells counted below.
    SerializedLevel level = Cells(std::vector(24, 7));
    level.Random(2);
    EXPECT_TRUE(level.isValid());
    EXPECT_FALSE(level.isFinish());
    EXPECT_EQ(level.countEmpty(4) + level.countEmpty(5), 8);

    // Colours are numbered from 1 in the order they first appear: 7 becomes 1, 3 becomes 2 and 11
    // becomes 3. Empty cells stay 0.
    level = Cells({7, 3, 7, 0, 11, 3, 0, 0});
    level.ShuffleMax(0);
    EXPECT_THAT(level.data, ElementsAre(1, 2, 1, 0, 3, 2, 0, 0));
}

TEST(GameData, IsStoredUnderItsSixKeysAndUndoesDownToTheStart) {
    GameData game(Cells({1, 1, 0, 0}).ToLevel());
    game.AddState({{ArrayInt(std::vector{1}), EmptyTower()}});
    game.won = true;
    const std::string text = ToJson(game);
    EXPECT_EQ(
        text,
        R"({"startState":{"inputs":[{"values":[1,1,0,0]},{"values":[0,0,0,0]}]},"nUndo":5,"nHint":1,)"
        R"("states":[{"inputs":[{"values":[1]},{"values":[0,0,0,0]}]}],"won":true,"moreTubeAdded":false})");
    EXPECT_EQ(FromJson<GameData>(text), game);

    // Taking out the last state gives the board to go back to, which is the start once the history
    // is empty. With nothing left to take out there is no board.
    EXPECT_EQ(game.TakeOutLastState(), game.startState);
    EXPECT_EQ(game.TakeOutLastState(), std::nullopt);
}

}  // namespace
}  // namespace quoits

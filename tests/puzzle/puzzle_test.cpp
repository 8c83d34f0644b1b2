/*
 * Tests the rules of Board and the code that relies on them: finding the move between two boards,
 * canonical forms, the solver and the random player. Towers list their rings from the bottom up,
 * so a move takes from the back of one list and adds to the back of another. The solver's answers
 * are compared with a plain breadth-first search written here. Random boards come from generators
 * with fixed seeds.
 */
#include <set>
#include <utility>

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "puzzle/canonical_form.h"
#include "puzzle/deal.h"
#include "puzzle/game_in_play.h"
#include "puzzle/random_player.h"
#include "puzzle/solver.h"

namespace quoits::puzzle {
namespace {

/// Tries every allowed move, a depth at a time, with none of the solver's short cuts.
std::optional<int> FewestMovesByBruteForce(const Board& start) {
    std::set<Board> seen{start};
    std::vector<Board> layer{start};
    for (int depth = 0; !layer.empty(); ++depth) {
        // The exchange empties `layer` while the loop runs over its old boards, so push_back below
        // collects the next depth without disturbing the loop.
        for (const Board& board : std::exchange(layer, {})) {
            // Depths are searched in order, so the first won board gives the fewest moves; a start
            // that is already won gives 0.
            if (board.IsWon()) return depth;
            for (int pair = 0; pair < board.TowerCount() * board.TowerCount(); ++pair) {
                // Counts through all ordered pairs: with 3 towers, pair 5 is from tower 1 to tower
                // 2. Pairs of a tower with itself are left to Allows to refuse.
                const Move move{pair / board.TowerCount(), pair % board.TowerCount()};
                if (!board.Allows(move)) continue;
                Board next = board;
                next.Play(move);
                // The order of towers does not change how many moves are needed, so boards are
                // remembered sorted and each arrangement is followed once. This also ends the
                // search when moves go in circles.
                if (seen.insert(next.Sorted()).second) layer.push_back(next);
            }
        }
    }
    return std::nullopt;
}

TEST(PuzzleBoard, AMoveCarriesAsMuchOfTheTopRunAsThereIsRoomFor) {
    // A tower holds four. Two rings fit in the first two cases; in the last, {2, 2, 11} has room
    // for only one of the three.
    const std::vector<std::pair<Towers, Towers>> cases{
        {{{2, 1, 2, 2}, {}}, {{2, 1}, {2, 2}}},
        {{{1, 1}, {2, 1}}, {{}, {2, 1, 1, 1}}},
        {{{11, 11, 11}, {2, 2, 11}}, {{11, 11}, {2, 2, 11, 11}}},
    };
    for (const auto& [before, after] : cases) {
        Board board(before);
        board.Play({0, 1});
        EXPECT_EQ(board.ToTowers(), after);
    }
}

TEST(PuzzleBoard, RefusesWhatTheGameRefuses) {
    Board board(Towers{{1, 1, 1, 1}, {}, {2}, {3}, {3, 3, 3, 2}});
    EXPECT_FALSE(board.Allows({0, 1})) << "from a finished tower";
    EXPECT_FALSE(board.Allows({1, 2})) << "from an empty tower";
    EXPECT_FALSE(board.Allows({2, 2})) << "onto itself";
    EXPECT_FALSE(board.Allows({2, 3})) << "onto another colour";
    EXPECT_FALSE(board.Allows({2, 4})) << "onto a full tower";
    EXPECT_THROW(board.Play({2, 3}), ArgumentError);
    // There are towers 0 to 4, so 5 is an index error, unlike a move between real towers that the
    // rules forbid.
    EXPECT_THROW(board.Play({2, 5}), IndexError);
}

TEST(PuzzleBoard, RaisesOnTowersThatCannotBeLaidOut) {
    EXPECT_THROW(Board(Towers{{12}}), ArgumentError);
    EXPECT_THROW(Board(Towers{{1, 2, 1, 2, 1}}), ArgumentError);
    EXPECT_THROW(Board(Towers(kMaxTowers + 1)), ArgumentError);
    EXPECT_THROW(Board::FromCells(std::vector{1, 1, 1}), ArgumentError);
}

TEST(PuzzleGameInPlay, FindsTheMoveThatLeadsToABoardAsItWouldMakeIt) {
    struct Case {
        const char* what;
        Towers before;
        Towers after;
        bool hintMode;
        std::optional<Move> move;
    };
    // A move is expected only if playing it once gives exactly `after`. Hint mode also accepts a
    // move onto another colour, but still none from a finished tower.
    const Case cases[] = {
        {"a run onto an empty tower", {{2, 1, 2, 2}, {}}, {{2, 1}, {2, 2}}, false, Move{0, 1}},
        {"towards the first tower", {{}, {1, 1}}, {{1, 1}, {}}, false, Move{1, 0}},
        {"as much as there is room for", {{1, 1, 1}, {2, 2, 1}}, {{1, 1}, {2, 2, 1, 1}}, false, Move{0, 1}},
        {"less than there is room for", {{2, 1, 2, 2}, {}}, {{2, 1, 2}, {2}}, false, std::nullopt},
        {"onto another colour by the hint", {{1, 2}, {3}}, {{1}, {3, 2}}, true, Move{0, 1}},
        {"onto another colour", {{1, 2}, {3}}, {{1}, {3, 2}}, false, std::nullopt},
        {"from a finished tower by the hint", {{1, 1, 1, 1}, {2}}, {{1, 1, 1}, {2, 1}}, true, std::nullopt},
        {"rings that change colour", {{1}, {2}}, {{2}, {1}}, true, std::nullopt},
        {"two moves", {{1, 2}, {}, {}}, {{}, {2}, {1}}, true, std::nullopt},
        {"no move", {{1, 2}, {}}, {{1, 2}, {}}, true, std::nullopt},
        {"another tower", {{1}, {}}, {{}, {1}, {}}, true, std::nullopt},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.what);
        GameInPlay game;
        game.LayOut(entry.before, false);
        game.SetHintMode(entry.hintMode);
        EXPECT_EQ(game.MoveTo(Board(entry.after)), entry.move);
        // MoveTo only looks: the board and the hint mode must be as they were.
        EXPECT_EQ(game.OnBoard().ToTowers(), entry.before);
        EXPECT_EQ(game.HintMode(), entry.hintMode);
    }
}

TEST(PuzzleCanonicalForm, IgnoresTowerOrderAndColourNamesAndNothingElse) {
    RandomGenerator random(1);
    std::vector colours{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (int trial = 0; trial < 20; ++trial) {
        Shuffle(colours, random);
        // Both deals start from the same seed, so they differ only in which colours stand in
        // `colours`.
        RandomGenerator sameDeal(trial);
        const Board board = Deal(colours, Shape::Classic, sameDeal);

        Shuffle(colours, random);
        sameDeal = RandomGenerator(trial);
        Towers disguised = Deal(colours, Shape::Classic, sameDeal).ToTowers();
        Shuffle(disguised, random);

        EXPECT_EQ(CanonicalForm(Board(disguised)).ToTowers(), CanonicalForm(board).ToTowers());
    }
    // Two equal towers stay equal under any renaming or reordering, so these boards must not share
    // a form.
    EXPECT_NE(CanonicalForm(Board(Towers{{1, 1, 2, 2}, {2, 2, 1, 1}})),
              CanonicalForm(Board(Towers{{1, 1, 2, 2}, {1, 1, 2, 2}})));
}

TEST(PuzzleSolver, FindsAShortestSolutionExactlyWhenThereIsOne) {
    RandomGenerator random(1);
    int unwinnable = 0;
    for (int trial = 0; trial < 60; ++trial) {
        const Board board =
            Deal(std::vector{1, 2, 3, 4}, trial % 4 == 0 ? Shape::Ragged : Shape::Tight, random);
        const auto solution = Solve(board);
        const auto length = solution ? std::optional(SizeOf(*solution)) : std::nullopt;
        EXPECT_EQ(length, FewestMovesByBruteForce(board)) << testing::PrintToString(board.ToTowers());
        if (!solution) ++unwinnable;
    }
    // Without a board that cannot be won, the trials would not show that Solve reports such boards
    // correctly.
    EXPECT_GT(unwinnable, 0);
    // A won board has a solution of no moves, which is not the same as having none.
    EXPECT_THAT(Solve(Board(Towers{{1, 1, 1, 1}, {}})), testing::Optional(testing::IsEmpty()));
}

TEST(PuzzleSolver, GivesNoneOnceItHasLookedAtAsManyBoardsAsItMay) {
    const Board board(Towers{{1, 1, 2, 2}, {2, 2, 1, 1}, {}});
    // No solution here means that the limit was reached, not that the board cannot be won: the
    // next line finds three moves, 0 to 2, 1 to 0 and 1 to 2.
    EXPECT_EQ(Solve(board, 1), std::nullopt);
    EXPECT_THAT(Solve(board, 10), testing::Optional(testing::SizeIs(3)));
}

TEST(PuzzleRandomPlayer, GivesUpOnABoardWhoseMovesGoRoundInCircles) {
    // There is room for one ring, so the only move makes {2, 2, 1}, {2, 2, 1, 1}, and the only
    // move from there leads back. The player has to stop by itself.
    const Board circling(Towers{{2, 2, 1, 1}, {2, 2, 1}});
    RandomGenerator random(1);
    EXPECT_EQ(RandomWinPercent(circling, 10, random), 0);
}

}  // namespace
}  // namespace quoits::puzzle

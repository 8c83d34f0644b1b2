/*
 * Holds the level list in the assets to its rules: valid and distinct boards, each winnable, that
 * grow harder for a random player as the index rises. The fixture is built anew for each test, so
 * the list is read and parsed each time and the random generator starts from the same seed. Win
 * rates are therefore repeatable, but they depend on the order of the measurements within a test.
 * The last test makes levels again and compares them with the list.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/ports/assets.h"
#include "puzzle/canonical_form.h"
#include "puzzle/level_list.h"
#include "puzzle/level_maker.h"
#include "puzzle/random_player.h"
#include "puzzle/solver.h"

namespace quoits::puzzle {
namespace {

class ShippedLevels : public testing::Test {
protected:
    /// Measured afresh: the seed is not one that the level maker chose the levels with.
    double WinPercent(const Board& level, int games) { return RandomWinPercent(level, games, _random); }

    double MeanWinPercent(int from, int to) {
        double sum = 0;
        for (int index = from; index < to; ++index) sum += WinPercent(At(levels, index), 100);
        return sum / (to - from);
    }

    // Must stay declared before `levels`, which is parsed from it as the members are initialized
    // in order.
    const std::string text = FolderAssets({"assets"}).Read("levels.json");
    const std::vector<Board> levels = ParseLevelList(text);

private:
    RandomGenerator _random{2718};
};

TEST_F(ShippedLevels, AreAThousandDifferentValidBoardsWithNoFinishedTower) {
    ASSERT_EQ(levels.size(), 1000U);
    std::set<Board> forms;
    for (int index = 0; index < SizeOf(levels); ++index) {
        SCOPED_TRACE(index);
        const Board& level = levels[index];
        ASSERT_TRUE(level.IsValid());
        EXPECT_LE(level.TowerCount(), 13);
        EXPECT_FALSE(level.HasFinishedTower());
        // The insertion fails when an earlier level has the same canonical form, so boards that
        // differ only in ways the form ignores count as duplicates.
        EXPECT_TRUE(forms.insert(CanonicalForm(level)).second);
    }
}

TEST_F(ShippedLevels, CanAllBeWonWithoutHelp) {
    for (int index = 0; index < SizeOf(levels); ++index) {
        SCOPED_TRACE(index);
        Board board = levels[index];
        const auto solution = Solve(board);
        ASSERT_TRUE(solution);
        // The solution is played on a copy, so the solver's claim is checked by the rules of the
        // board itself.
        for (const Move move : *solution) board.Play(move);
        EXPECT_TRUE(board.IsWon());
    }
}

TEST_F(ShippedLevels, SuitTheirGuides) {
    Board first = At(levels, 0);
    first.Play({0, 1});
    EXPECT_TRUE(first.IsWon());

    const Board& second = At(levels, 1);
    EXPECT_EQ(second.ColourCount(), 2);
    EXPECT_EQ(WinPercent(second, 100), 100);
    EXPECT_FALSE(second.Allows({0, 1})) << "the first pick should show both kinds of marker";
    EXPECT_TRUE(second.Allows({0, 2}));

    const Board& tenth = At(levels, 9);
    EXPECT_LT(WinPercent(tenth, 1000), 55);
    EXPECT_GT(WinPercent(tenth.WithSpareTower(), 1000), 85);
}

TEST_F(ShippedLevels, GrowToElevenColoursInTheFirstHourWithoutStandingStill) {
    int most = 0;
    int sameSizeInARow = 0;
    for (int index = 0; index < 40; ++index) {
        SCOPED_TRACE(index);
        const int colours = At(levels, index).ColourCount();
        // A level may add at most one colour to the most seen so far; with `most` at 5, 6 passes
        // and 7 fails.
        EXPECT_LE(colours, most + 1);
        most = std::max(most, colours);
        // A run counts its first level as 1, so 3 allows three levels of one size in a row. The
        // check on `index` keeps the first level from looking at index -1.
        sameSizeInARow = index > 0 && colours == levels[index - 1].ColourCount() ? sameSizeInARow + 1 : 1;
        EXPECT_LE(sameSizeInARow, 3);
    }
    EXPECT_EQ(most, kMaxColours);
}

TEST_F(ShippedLevels, GetHarderStretchByStretch) {
    double previous = MeanWinPercent(0, 10);
    EXPECT_GT(previous, 80);
    // Each stretch must have a lower mean than the one before it in this list; indices 400 to 799
    // are not measured here.
    for (const auto& [from, to] : {std::pair{10, 40}, {40, 100}, {100, 200}, {200, 400}, {800, 1000}}) {
        const double mean = MeanWinPercent(from, to);
        EXPECT_LT(mean, previous) << "from index " << from;
        previous = mean;
    }
}

TEST_F(ShippedLevels, AreEachHardFromIndex200WithAnEasierOneNowAndThen) {
    int sinceEasier = 0;
    for (int index = 200; index < SizeOf(levels); ++index) {
        SCOPED_TRACE(index);
        // A short measure is enough for the many that are far from the limit.
        double percent = WinPercent(levels[index], 100);
        if (percent >= 12) percent = WinPercent(levels[index], 2000);
        EXPECT_LT(percent, 15);
        // A level that is won at least 7 percent of the time restarts the count, so at most 19
        // harder ones may follow each other.
        sinceEasier = percent >= 7 ? 0 : sinceEasier + 1;
        EXPECT_LT(sinceEasier, 20);
    }
}

// Making them all takes a minute, so this makes the opening and a spread of the rest.
TEST_F(ShippedLevels, AreWhatTheLevelMakerMakes) {
    // The index runs through 0 to 40 one by one, then goes on to 87, 134 and so forth.
    for (int index = 0; index < SizeOf(levels); index += index < 40 ? 1 : 47) {
        EXPECT_EQ(MakeLevel(index).ToTowers(), levels[index].ToTowers()) << "at index " << index;
    }
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long texts.
    EXPECT_TRUE(FormatLevelList(levels) == text);
}

}  // namespace
}  // namespace quoits::puzzle

/*
 * Checks the grid helpers by the order in which they read cells, by what they do at the edges and
 * by how they fail. Points are (column, row), and small grids with readable numbers go in, so that
 * a swapped axis shows in the result. TakeErrors hands over the messages logged since it was last
 * called, so it has to come after the calls that log.
 */
#include "foundation/grid_extensions.h"

#include "support/engine_test.h"

namespace quoits {
namespace {

using namespace MyArrayExtensions;
using testing::ElementsAre;
using Grids = EngineTest;

/// Each cell holds 10 times its column plus its row.
Grid<int> Numbered(int cols, int rows) {
    Grid<int> grid(cols, rows);
    for (const Point point : MyPoints(grid)) grid[point] = 10 * point.Col + point.Row;
    return grid;
}

TEST_F(Grids, ListsGoRowByRowButWalksColumnByColumn) {
    const std::vector list{1, 2, 3, 4, 5, 6};
    const Grid<int> grid = To2DArray(list, 3);
    EXPECT_THAT(GetRows(grid), ElementsAre(ElementsAre(1, 2, 3), ElementsAre(4, 5, 6)));
    EXPECT_THAT(GetCols(grid), ElementsAre(ElementsAre(1, 4), ElementsAre(2, 5), ElementsAre(3, 6)));
    // Joining walks down each column in turn, unlike To1DArray below, which restores the list by
    // rows. Mixing the two would scramble a grid that is stored and read back.
    EXPECT_EQ(toJoinString(grid), "1,4,2,5,3,6");
    EXPECT_EQ(To1DArray(grid), list);
    EXPECT_EQ(To2D(list, 3, 2), grid);
}

TEST_F(Grids, AListOfTheWrongLengthIsLogged) {
    const std::vector list{1, 2, 3, 4, 5, 6};
    // Six numbers fill one whole row of 4, and the leftover 5 and 6 are dropped after the message.
    // To2D gives no grid at all on a mismatch.
    EXPECT_THAT(To1DArray(To2DArray(list, 4)), ElementsAre(1, 2, 3, 4));
    EXPECT_FALSE(To2D(list, 2, 4));
    EXPECT_THAT(TakeErrors(), ElementsAre("Array size is not valid - Must be mutiple of 4 :6",
                                          "Length of array is not equal 6 != 2 * 4"));
    EXPECT_THROW(To2DArray(list, 0), ArgumentError);
}

TEST_F(Grids, NothingIsReachedOutsideTheGrid) {
    Grid<int> grid = Numbered(3, 2);
    EXPECT_EQ(GetAtPoint(grid, {2, 1}), 21);
    // Reading outside a grid of numbers logs and yields 0, while writing there throws.
    EXPECT_EQ(GetAtPoint(grid, {0, 2}), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("0/2 out of array"));
    EXPECT_THROW(SetAtPoint(grid, {0, 2}, 1), IndexError);
    EXPECT_THROW(GetAtPoint(ToBool(grid), {-1, 0}), IndexError);
}

TEST_F(Grids, LinesAreCutToTheBoard) {
    const Grid<int> grid = Numbered(4, 5);
    // The first diagonal climbs in column and row together: (1, 0), (2, 1), (3, 2). The second
    // gains a column as it loses a row: (0, 2), (1, 1), (2, 0).
    EXPECT_THAT(GetDiagonal1(grid, {2, 1}), ElementsAre(10, 21, 32));
    EXPECT_THAT(GetDiagonal2(grid, {1, 1}), ElementsAre(2, 11, 20));

    Grid<bool> board(4, 5, true);
    board(2, 2) = false;
    EXPECT_THAT(GetHexaCol1(grid, board, 3), ElementsAre(20, 21, 32, 33));
    // The line leans left by a column on every other row: (3, 0), (2, 1), (2, 2), (1, 3), (1, 4).
    // The hole at (2, 2) is left out and the walk goes on behind it.
    EXPECT_THAT(GetHexaCol2(grid, board, 2), ElementsAre(30, 21, 13, 14));
    EXPECT_THAT(GetHexaRow(grid, board, 2), ElementsAre(2, 12, 32));
}

TEST_F(Grids, CellsAreSetByLineAndEmptiedByTest) {
    Grid<int> grid(3, 2);
    Populate(grid, 1);
    // -1 selects the whole line: here all rows of column 2, next all columns of row 1. The later
    // call wins where they cross, so (2, 1) ends as 7.
    Populate(grid, 2, -1, 5);
    Populate(grid, -1, 1, 7);
    Remove(grid, [](int cell) { return cell == 1; });
    EXPECT_THAT(To1DArray(grid), ElementsAre(0, 0, 5, 7, 7, 7));
}

enum class Colour { None, Red };

/// Whether `Select` with a default serves a grid of `Cell`: only cells that can be empty have a default, so a
/// grid of numbers or flags cannot have its zeros taken for empty cells.
template <class Cell>
constexpr bool kSelectsWithDefault = requires(const Grid<Cell>& grid, int (*func)(const Cell&)) {
    // The call depends on Cell, so a grid that Select refuses makes this false instead of stopping
    // the build.
    Select(grid, func, 0);
};
static_assert(kSelectsWithDefault<std::optional<int>> && kSelectsWithDefault<Ref<SceneObject>> &&
              kSelectsWithDefault<const int*>);
static_assert(!kSelectsWithDefault<int> && !kSelectsWithDefault<bool> && !kSelectsWithDefault<float> &&
              !kSelectsWithDefault<Colour>);

TEST_F(Grids, SelectSkipsEmptyCells) {
    Grid<std::optional<int>> grid(2, 1);
    grid(1, 0) = 4;
    // value() throws on an empty optional, so getting -1 for the first cell also proves that the
    // function was not called for it.
    const auto twice = [](const std::optional<int>& cell) { return cell.value() * 2; };
    EXPECT_THAT(To1DArray(Select(grid, twice, -1)), ElementsAre(-1, 8));
}

TEST_F(Grids, ARandomWalkVisitsEveryCellWithOneOrderOfRows) {
    std::vector<int> visited;
    MyRandomForeach(Numbered(3, 4), [&](int cell) { visited.push_back(cell); });
    ASSERT_THAT(visited, testing::UnorderedElementsAreArray(To1DArray(Numbered(3, 4))));
    // The last digit is the row. With 4 rows, entries 4 apart must share it, which holds if one
    // shuffled order of rows serves each column.
    for (int i = 4; i < SizeOf(visited); ++i) EXPECT_EQ(visited[i] % 10, visited[i - 4] % 10);
}

TEST_F(Grids, AFillMapIsTheBoxAroundItsPoints) {
    // Columns -1 to 1 and rows 4 to 5 make a 3 by 2 map whose corner is (-1, 4). The points
    // therefore land on (0, 1) and (2, 0).
    const Grid<bool> map = ToFillMap(std::array{Point(-1, 5), Point(1, 4)});
    EXPECT_THAT(GetRows(ToInt(map, 1, 0)), ElementsAre(ElementsAre(0, 0, 1), ElementsAre(1, 0, 0)));
    EXPECT_THROW(ToFillMap({}), ArgumentError);
}

TEST_F(Grids, MergeIsAllOrNothingWhereAddMapKeepsWhatItPlaced) {
    const Grid<bool> piece(2, 2, true);
    Grid<bool> map(3, 3);
    map(2, 2) = true;

    EXPECT_FALSE(Merge(map, piece, {1, 1}));
    EXPECT_EQ(MyCount(map, std::identity()), 1);
    // Of the four cells under the piece, (2, 2) is taken. AddMap still fills the other three, so
    // false does not mean that the map is unchanged: the count goes from 1 to 4.
    EXPECT_FALSE(AddMap(map, piece, {1, 1}));
    EXPECT_EQ(MyCount(map, std::identity()), 4);
    // The piece has no filled cell, so the conflict comes purely from reaching past the left edge.
    EXPECT_TRUE(ConflictWith(map, Grid<bool>(2, 2), {-1, 0}));
}

TEST_F(Grids, ANegativeCellConflictsWithMergeButYieldsToAddMap) {
    const Grid<int> piece = To2DArray(std::array{5, 0, -2}, 3);
    Grid<int> map = To2DArray(std::array{-1, 0, 3, 0}, 4);

    // The 5 falls on -1, which blocks Merge. One column further right it falls on 0, and the
    // piece's 0 and -2 change nothing, leaving -1, 5, 3, 0. AddMap then replaces the -1 by 5.
    EXPECT_FALSE(Merge(map, piece, {0, 0}));
    EXPECT_TRUE(Merge(map, piece, {1, 0}));
    EXPECT_TRUE(AddMap(map, piece, {0, 0}));
    EXPECT_THAT(To1DArray(map), ElementsAre(5, 5, 3, 0));
}

}  // namespace
}  // namespace quoits

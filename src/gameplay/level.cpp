/*
 * Turns the flat cells of the level list into towers for play, and offers measures, moves and
 * deals for making levels. The four cells of a tower lie together in `data`, and the per-tower
 * measures read them through `Cells`, which checks the index. A move is played on a
 * `puzzle::Board` built for that moment and then copied back, so the rules come from the puzzle
 * code, as they do for `CanBeWon`.
 */
#include "gameplay/level.h"

#include <algorithm>
#include <iterator>
#include <ranges>

#include "engine/ports/random.h"
#include "engine/reflect/describe.h"
#include "puzzle/solver.h"

namespace quoits {

QUOITS_TYPE(Level, void, inputs);
QUOITS_TYPE(SerializedLevel, void, id, data);
QUOITS_TYPE(LevelCollection, void, levels);

namespace {

constexpr int kSwapsInADeal = 1000;
constexpr int kTopCell = kTowerHeight - 1;

bool AllEqual(std::span<const int> cells) {
    return std::ranges::adjacent_find(cells, std::not_equal_to()) == cells.end();
}

}  // namespace

ArrayInt EmptyTower() {
    return {0, 0, 0, 0};
}

// Zeros go wherever they lie, so an upside-down tower works too: {0, 0, 2, 1} gives {2, 1}.
std::vector<int> RingsOf(const ArrayInt& tower) {
    std::vector<int> rings = tower.values;
    std::erase(rings, 0);
    return rings;
}

// Searches down from the top for the first ring of another colour: {1, 2, 2} gives 2. Without
// rings the lambda never runs, so `back` is not called on an empty span, and the result is 0.
int TopRunLength(std::span<const int> rings) {
    const auto below =
        std::find_if(rings.rbegin(), rings.rend(), [&](int ring) { return ring != rings.back(); });
    return static_cast<int>(below - rings.rbegin());
}

bool CanBeWon(const Level& state) {
    constexpr std::size_t kMostBoards = 100'000;
    puzzle::Towers towers;
    std::ranges::transform(state.inputs, std::back_inserter(towers), RingsOf);
    try {
        const puzzle::Board board(towers);
        // A colour with other than four rings can never fill its tower, however long the search.
        return board.IsValid() && puzzle::Solve(board, kMostBoards).has_value();
    } catch (const ArgumentError&) {
        // Towers that cannot form a board count as lost instead of raising an error.
        return false;
    }
}

Level SerializedLevel::ToLevel() const {
    Level level = ToLevelNoAddTube();
    level.inputs.push_back(EmptyTower());
    return level;
}

Level SerializedLevel::ToLevelNoAddTube() const {
    Level level;
    for (const int col : Towers()) {
        const std::span cells = Cells(col);
        level.inputs.emplace_back(std::vector(cells.begin(), cells.end()));
    }
    return level;
}

Level SerializedLevel::ToReverseLevel() const {
    Level level = ToLevel();
    for (ArrayInt& tower : level.inputs) std::ranges::reverse(tower.values);
    return level;
}

bool SerializedLevel::isValid() const {
    return std::ranges::all_of(std::views::iota(1, puzzle::kMaxColours + 1), [this](int color) {
        const auto rings = std::ranges::count(data, color);
        return rings == 0 || rings == kTowerHeight;
    });
}

// An empty tower passes, as its four zeros are alike, but {1, 1, 1, 0} does not.
bool SerializedLevel::isFinish() const {
    return std::ranges::all_of(Towers(), [this](int col) { return AllEqual(Cells(col)); });
}

bool SerializedLevel::finish(int col) const {
    const auto cells = Cells(col);
    return cells[kTopCell] != 0 && AllEqual(cells.first(kTopCell));
}

int SerializedLevel::havedStacked() const {
    for (const int col : Towers()) {
        if (Cells(col).front() != 0 && AllEqual(Cells(col))) return Cells(col).front();
    }
    return 0;
}

int SerializedLevel::countEmpty(int col) const {
    return static_cast<int>(std::ranges::count(Cells(col), 0));
}

// For {1, 2, 2, 0}, `empty` is 1, `color` is 2 and the result is 2. The rings are taken as the
// first cells, so a gap below a ring would give wrong ones.
int SerializedLevel::countTopLayer(int col, int& color, int& empty) const {
    empty = countEmpty(col);
    const std::span rings = Cells(col).first(kTowerHeight - empty);
    color = rings.empty() ? 0 : rings.back();
    return TopRunLength(rings);
}

// The empty cells take part in the comparison, so {3, 3, 0, 0} may be moved from although its
// rings are alike.
bool SerializedLevel::canMoveFrom(int col) const {
    return !AllEqual(Cells(col));
}

bool SerializedLevel::Has3() const {
    return std::ranges::any_of(Towers(), [this](int col) {
        const std::span cells = Cells(col);
        return cells.front() != 0 && (AllEqual(cells.first(3)) || AllEqual(cells.last(3)));
    });
}

bool SerializedLevel::InFourTower() const {
    constexpr int kValues = 9;
    const auto isInFourTowers = [this](int value) {
        const auto holdsIt = [&](int col) { return std::ranges::count(Cells(col), value) > 0; };
        return std::ranges::count_if(Towers(), holdsIt) == 4;
    };
    return std::ranges::count_if(std::views::iota(0, kValues), isInFourTowers) != 1;
}

int SerializedLevel::count2() const {
    int pairs = 0;
    for (const int col : Towers()) {
        const std::span cells = Cells(col);
        // Looks at later towers only, so a tower is not matched with itself and no pair is seen
        // from both sides. Three towers with the same top add 2, not 3.
        const auto hasSameTop = [&](int other) { return Cells(other)[kTopCell] == cells[kTopCell]; };
        if (cells[kTopCell] != 0 &&
            std::ranges::any_of(std::views::iota(col + 1, TowerCount()), hasSameTop)) {
            ++pairs;
        }
        for (int cell = 0; cell < kTopCell; ++cell) {
            if (cells[cell] != 0 && cells[cell] == cells[cell + 1]) ++pairs;
        }
    }
    return pairs;
}

bool SerializedLevel::Move(int from, int to) {
    // Leaves out a remainder that fills no tower; those cells stay as they are.
    const std::span cells = std::span(data).first(std::size_t{kTowerHeight} * TowerCount());
    puzzle::Board board = puzzle::Board::FromCells(cells);
    // A refused move returns before anything is written, so `data` is unchanged.
    if (!board.Allows({from, to})) return false;
    board.Play({from, to});
    std::ranges::copy(board.ToCells(), cells.begin());
    return true;
}

std::optional<Point> SerializedLevel::Move() {
    const int from = RandomRange(0, TowerCount());
    const int to = RandomRange(0, TowerCount());
    if (!Move(from, to)) return std::nullopt;
    return Point(from, to);
}

void SerializedLevel::Random(int empty) {
    if (empty < 0 || empty > TowerCount()) throw ArgumentOutOfRangeError("empty");
    // With three towers and `empty` 1 there are 8 rings: the cells start as 1, 1, 1, 1, 2, 2, 2, 2
    // and four zeros.
    const int rings = (TowerCount() - empty) * kTowerHeight;
    for (int cell = 0; cell < SizeOf(data); ++cell)
        At(data, cell) = cell < rings ? cell / kTowerHeight + 1 : 0;
    // Swaps stay among the first `rings` cells, so each colour keeps its four rings and the empty
    // towers stay last. Without rings there is no range to draw from, hence the test.
    for (int swap = 0; rings > 0 && swap < kSwapsInADeal; ++swap) {
        const int first = RandomRange(0, rings);
        std::swap(At(data, first), At(data, RandomRange(0, rings)));
    }
}

void SerializedLevel::ShuffleMax(int /*maxColor*/) {
    // A value's place in `seen` is its new number. The 0 put in first keeps empty cells at 0: {5,
    // 5, 3, 0} becomes {1, 1, 2, 0}.
    std::vector<int> seen{0};
    for (int& cell : data) {
        CollectionUtils::AddDistinct(seen, cell);
        cell = static_cast<int>(std::ranges::find(seen, cell) - seen.begin());
    }
}

// The result is a view into `data`, not a copy, so it must not outlive a change of its size. Tower
// 2 is cells 8 to 11.
std::span<const int> SerializedLevel::Cells(int col) const {
    if (col < 0 || col >= TowerCount()) throw IndexError(col, TowerCount());
    return std::span(data).subspan(std::size_t{kTowerHeight} * col, kTowerHeight);
}

}  // namespace quoits

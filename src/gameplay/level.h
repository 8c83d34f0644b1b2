#pragma once

#include <optional>
#include <ranges>
#include <span>
#include <vector>

#include "foundation/collections.h"
#include "foundation/point.h"
#include "puzzle/board.h"

namespace quoits {

using puzzle::kTowerHeight;

/// A board as it stands: the cells of each tower, bottom first. The last entry is the spare tower, which is
/// there before it has been granted, too.
struct Level {
    std::vector<ArrayInt> inputs;

    bool operator==(const Level&) const = default;
};

/// The entry that stands for a spare tower with nothing on it.
ArrayInt EmptyTower();
/// The colours on a tower, bottom first: its cells without the empty ones, which are 0.
std::vector<int> RingsOf(const ArrayInt& tower);
/// How many rings of the top colour lie together on top.
int TopRunLength(std::span<const int> rings);
/// Whether these towers, all of them, can be won without undo, hint or added tower. The search is bounded,
/// and a board not settled after 100,000 boards (some 0.3 s and 50 MB) counts as one that cannot be won. The
/// hardest level of the list is settled after 5,539; of 900,000 boards dealt of 11 colours in the classic,
/// paired and ragged shapes, the hardest after 38,982, and one that cannot be won after 18,114 at most.
bool CanBeWon(const Level& state);

/// A level as the level list holds it.
struct SerializedLevel {
    /// The index of the level that a replacement stands in for. The main list goes by position.
    int id = 0;
    /// Four cells for each tower, bottom first, 0 for an empty one. A remainder is ignored.
    std::vector<int> data;

    /// With the spare tower.
    Level ToLevel() const;
    Level ToLevelNoAddTube() const;
    /// Like `ToLevel`, with every tower upside down.
    Level ToReverseLevel() const;

    // Aids for making levels. They expect a tower's empty cells to be its top ones; `col` is a tower's index.

    /// Whether each colour has four rings or none.
    bool isValid() const;
    bool isFinish() const;
    /// Whether its top cell holds a ring and the three cells below it are alike, whatever the top ring's
    /// colour.
    bool finish(int col) const;
    /// The colour of the first tower of four rings of one colour; 0 without one.
    int havedStacked() const;
    int countEmpty(int col) const;
    /// The length of the tower's top run. `color` is that of the run, 0 on an empty tower.
    int countTopLayer(int col, int& color, int& empty) const;
    /// False for an empty tower and for a finished one.
    bool canMoveFrom(int col) const;
    /// Whether some tower has three cells of one value in a row, and is not empty.
    bool Has3() const;
    /// False when exactly one of the values 0 to 8 is spread over exactly four towers.
    bool InFourTower() const;
    /// Counts the pairs that make a level easy: equal tops of full towers, and equal neighbours on a tower.
    int count2() const;

    /// Carries as much of the top run as fits, if the rule allows the move.
    bool Move(int from, int to);
    /// Tries one move at random, and gives it as (from, to) if it was allowed.
    std::optional<Point> Move();
    /// Deals one colour for each tower but the last `empty`.
    void Random(int empty);
    /// Renumbers the colours from 1 in the order of their first appearance.
    void ShuffleMax(int maxColor);

private:
    int TowerCount() const { return SizeOf(data) / kTowerHeight; }
    auto Towers() const { return std::views::iota(0, TowerCount()); }
    std::span<const int> Cells(int col) const;
};

struct LevelCollection {
    std::vector<SerializedLevel> levels;
};

}  // namespace quoits

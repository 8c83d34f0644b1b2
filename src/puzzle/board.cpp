/*
 * Holds the rules of the puzzle on towers packed into 16-bit numbers. `Board` checks its input by
 * building each tower through `Push`, and questions about a tower are mostly answered by popping a
 * copy until it is empty. `Allows` decides on a move, and `Play` asks it before it changes
 * anything, while `Carry` checks only that the rings exist and fit.
 */
#include "puzzle/board.h"

#include <algorithm>
#include <bitset>

#include "engine/base/error.h"

namespace quoits::puzzle {

int Tower::TopRun() const {
    int run = 0;
    // `rest` is a copy that shrinks, while `Top()` is still that of the tower itself.
    for (Tower rest = *this; !rest.IsEmpty() && rest.Pop() == Top();) ++run;
    return run;
}

int Tower::ColourAt(int slot) const {
    // Rings 1, 2, 3 from the bottom are 0x123. Slot 0 has two above it, so a shift by 8 bits
    // leaves 1.
    const int above = Count() - 1 - slot;
    return slot < 0 || above < 0 ? 0 : _rings >> (above * kBits) & kMask;
}

std::vector<int> Tower::Rings() const {
    std::vector<int> rings;
    rings.reserve(Count());
    for (int slot = 0; slot < Count(); ++slot) rings.push_back(ColourAt(slot));
    return rings;
}

void Tower::Push(int colour) {
    // Colour 0 must be refused, as a tower tells its height by its highest bit that is set, and a
    // zero on top of 0x12 would read as a ring.
    if (colour < 1 || colour > kMaxColours) throw ArgumentError("{} is not a ring colour", colour);
    if (Room() == 0) throw ArgumentError("a tower holds at most {} rings", kTowerHeight);
    _rings = static_cast<std::uint16_t>(_rings << kBits | colour);
}

int Tower::Pop() {
    const int colour = Top();
    _rings >>= kBits;
    return colour;
}

Board::Board(const Towers& towers) {
    if (SizeOf(towers) > kMaxTowers) throw ArgumentError("a board holds at most {} towers", kMaxTowers);
    for (const auto& rings : towers) {
        Tower& tower = _towers[_towerCount++];
        for (const int colour : rings) {
            if (colour != 0) tower.Push(colour);
        }
    }
}

Board Board::FromCells(std::span<const int> cells) {
    if (cells.size() % kTowerHeight != 0) throw ArgumentError("{} cells are not whole towers", cells.size());
    Towers towers;
    for (auto cell = cells.begin(); cell != cells.end(); cell += kTowerHeight) {
        towers.emplace_back(cell, cell + kTowerHeight);
    }
    return Board(towers);
}

std::vector<int> Board::ToCells() const {
    std::vector<int> cells;
    for (auto& rings : ToTowers()) {
        // Zeros fill the empty slots at the top, and the constructor drops them again on the way
        // back.
        rings.resize(kTowerHeight);
        cells.insert(cells.end(), rings.begin(), rings.end());
    }
    return cells;
}

Towers Board::ToTowers() const {
    Towers towers;
    towers.reserve(_towerCount);
    for (const Tower tower : AllTowers()) towers.push_back(tower.Rings());
    return towers;
}

std::array<int, kMaxColours + 1> Board::RingsByColour() const {
    std::array<int, kMaxColours + 1> counts{};
    for (Tower tower : AllTowers()) {
        while (!tower.IsEmpty()) ++counts[tower.Pop()];
    }
    return counts;
}

int Board::ColourCount() const {
    return static_cast<int>(std::ranges::count_if(RingsByColour(), [](int rings) { return rings > 0; }));
}

bool Board::IsValid() const {
    return std::ranges::all_of(RingsByColour(),
                               [](int rings) { return rings == 0 || rings == kTowerHeight; });
}

bool Board::HasFinishedTower() const {
    return std::ranges::any_of(AllTowers(), &Tower::IsFinished);
}

bool Board::IsWon() const {
    return std::ranges::none_of(AllTowers(), &Tower::CanBePicked);
}

// Every run has to move, except one bottom run of each colour.
int Board::MovesNeededAtLeast() const {
    int runs = 0;
    std::bitset<kMaxColours + 1> bottomColours;
    for (Tower tower : AllTowers()) {
        while (!tower.IsEmpty()) {
            const int colour = tower.Pop();
            // Below the last ring `Top()` is 0, so the bottom run counts too. Towers 1 1 2 2 and 2
            // 2 1 1 have four runs and two bottom colours, which leaves at least 2 moves.
            if (colour != tower.Top()) ++runs;
            if (tower.IsEmpty()) bottomColours[colour] = true;
        }
    }
    return runs - static_cast<int>(bottomColours.count());
}

bool Board::Allows(Move move, Rule rule) const {
    const Tower source = At(AllTowers(), move.from);
    const Tower target = At(AllTowers(), move.to);
    const bool lands = rule == Rule::Hint ? target.Room() > 0 : target.Accepts(source.Top());
    return move.from != move.to && source.CanBePicked() && lands;
}

void Board::ListUsefulMoves(std::vector<Move>& moves) const {
    moves.clear();
    for (int to = 0; to < _towerCount; ++to) {
        const Tower target = _towers[to];
        if (target.Room() == 0) continue;
        for (int from = 0; from < _towerCount; ++from) {
            const Tower source = _towers[from];
            if (!target.Accepts(source.Top()) || from == to || !source.CanBePicked()) continue;
            // Moving a tower of a single colour to an empty one would only swap the two.
            if (!target.IsEmpty() || source.TopRun() < source.Count()) moves.push_back({from, to});
        }
    }
}

void Board::Play(Move move, Rule rule) {
    if (!Allows(move, rule)) throw ArgumentError("tower {} cannot move onto tower {}", move.from, move.to);
    Tower& source = _towers[move.from];
    Tower& target = _towers[move.to];
    // The number is fixed before the first ring moves, since both run and room change on the way.
    // A run of 3 with room for 2 leaves one ring behind.
    for (int rings = std::min(source.TopRun(), target.Room()); rings > 0; --rings) target.Push(source.Pop());
}

void Board::Carry(Move move, int rings) {
    const auto towers = std::span(_towers).first(_towerCount);
    Tower& source = At(towers, move.from);
    Tower& target = At(towers, move.to);
    // Onto itself a tower needs no room, as each ring is off before it is put back.
    if (rings < 0 || rings > source.Count() || (move.from != move.to && rings > target.Room())) {
        throw ArgumentError("{} rings cannot go from tower {} onto tower {}", rings, move.from, move.to);
    }
    for (; rings > 0; --rings) target.Push(source.Pop());
}

Board Board::WithSpareTower() const {
    Towers towers = ToTowers();
    towers.emplace_back();
    return Board(towers);
}

Board Board::Sorted() const {
    Board sorted = *this;
    // Only the towers in use are sorted; the unused ones are zero and would otherwise move in
    // front of them.
    std::ranges::sort(std::span(sorted._towers).first(_towerCount));
    return sorted;
}

}  // namespace quoits::puzzle

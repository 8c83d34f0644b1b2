#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <span>
#include <vector>

/// The puzzle without a scene: quick enough to play millions of moves, and independent of the game's own
/// towers, so that each checks the other.
namespace quoits::puzzle {

inline constexpr int kTowerHeight = 4;
inline constexpr int kMaxColours = 11;
inline constexpr int kMaxTowers = 15;

/// Ring colours tower by tower, bottom first.
using Towers = std::vector<std::vector<int>>;

/// Two taps: the indexes of the tower picked and of the tower that receives.
struct Move {
    int from = 0;
    int to = 0;

    bool operator==(const Move&) const = default;
};

/// A stack of rings, four bits to a ring.
class Tower {
public:
    int Count() const { return (static_cast<int>(std::bit_width(_rings)) + kBits - 1) / kBits; }
    int Room() const { return kTowerHeight - Count(); }
    bool IsEmpty() const { return _rings == 0; }
    bool IsFinished() const { return !IsEmpty() && _rings == Top() * 0x1111; }
    /// 0 when the tower is empty.
    int Top() const { return _rings & kMask; }
    /// The colour of the ring in that slot, counted from the bottom; 0 where there is none.
    int ColourAt(int slot) const;
    /// How many rings of the top colour lie together on top.
    int TopRun() const;
    /// Bottom first.
    std::vector<int> Rings() const;
    /// Whether its top run may be picked up: it has rings and is not finished.
    bool CanBePicked() const { return !IsEmpty() && !IsFinished(); }
    /// Whether a run of that colour may come onto it: it is empty, or has that colour on top and room.
    bool Accepts(int colour) const { return IsEmpty() || (Top() == colour && Room() > 0); }

    /// Raises an error on a full tower or an unknown colour.
    void Push(int colour);
    /// Takes the top ring off and gives its colour; 0 when there is none.
    int Pop();

    auto operator<=>(const Tower&) const = default;

private:
    static constexpr int kBits = 4;
    static constexpr int kMask = 0xF;

    /// The top ring is in the lowest bits.
    std::uint16_t _rings = 0;
};

/// What a move may land on: `Plain` is the rule, and `Hint` also lets a run go onto another colour where
/// there is room.
enum class Rule { Plain, Hint };

class Board {
public:
    /// Zeros are dropped. Raises an error on too many towers or rings, or an unknown colour.
    explicit Board(const Towers& towers);
    /// From the `data` of a level record: four cells to a tower.
    static Board FromCells(std::span<const int> cells);

    std::vector<int> ToCells() const;
    Towers ToTowers() const;
    /// Valid as long as the board is.
    std::span<const Tower> AllTowers() const { return std::span(_towers).first(_towerCount); }
    int TowerCount() const { return _towerCount; }
    int ColourCount() const;

    /// Whether each colour on the board has exactly four rings.
    bool IsValid() const;
    bool HasFinishedTower() const;
    bool IsWon() const;
    /// No solution is shorter than this; on a valid board it is 0 only when the board is won.
    int MovesNeededAtLeast() const;

    /// The rule: a run goes onto an empty tower or onto its own colour where there is room, and a finished
    /// tower is never picked.
    bool Allows(Move move, Rule rule = Rule::Plain) const;
    /// Replaces `moves` with the allowed moves, less those that only carry a whole tower to an empty one.
    void ListUsefulMoves(std::vector<Move>& moves) const;
    /// Carries as much of the top run as the target has room for. Raises an error on a refused move.
    void Play(Move move, Rule rule = Rule::Plain);
    /// Carries that many rings off the top of one tower onto the other, whatever the rule says. Raises an
    /// error, and changes nothing, where there are fewer or there is no room for them.
    void Carry(Move move, int rings);

    Board WithSpareTower() const;
    /// The same for all boards that differ only in the order of their towers.
    Board Sorted() const;

    auto operator<=>(const Board&) const = default;

private:
    std::array<int, kMaxColours + 1> RingsByColour() const;

    std::array<Tower, kMaxTowers> _towers{};
    std::uint16_t _towerCount = 0;
};

}  // namespace quoits::puzzle

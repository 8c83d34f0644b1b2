#include "puzzle/level_maker.h"

#include <algorithm>
#include <cmath>

#include "puzzle/progression.h"
#include "puzzle/random_player.h"

namespace quoits::puzzle {
namespace {

constexpr std::uint64_t kSeed = 0x51'55'4F'49'54'53;
constexpr int kMaxDeals = 1'000'000;

/// The easiest to tell apart first: red, blue, yellow, green, purple, white, orange, sky, pink, brown, teal.
constexpr std::array<int, kMaxColours> kColoursByContrast{1, 2, 3, 4, 6, 10, 5, 7, 8, 9, 11};

/// The first shows that a whole run moves; the second, that it needs an empty tower or its own colour.
Board GuidedLevel(int index) {
    const std::array<Towers, kFirstDealtLevel> levels{
        Towers{{1, 1}, {1, 1}},
        Towers{{2, 2, 3, 3}, {3, 3, 2, 2}, {}},
    };
    return Board(At(levels, index));
}

/// Draws from a palette that starts with four colours and gains one every four levels.
std::vector<int> PickColours(int index, int count, RandomGenerator& random) {
    const int paletteSize = std::clamp(4 + index / 4, count, kMaxColours);
    std::vector<int> colours(kColoursByContrast.begin(), kColoursByContrast.begin() + paletteSize);
    Shuffle(colours, random);
    colours.resize(count);
    return colours;
}

/// A few games turn most deals away; only the promising ones are measured closely. The aim is above zero,
/// so a deal that passes has been won.
bool IsAsHardAs(const Board& board, double winPercent, RandomGenerator& random) {
    const double tolerance = std::min(winPercent / 5, 3.0);
    const auto missesBy = [&](int games) {
        return std::abs(RandomWinPercent(board, games, random) - winPercent);
    };
    return missesBy(25) <= 4 + 2 * tolerance && missesBy(200) <= 1.5 * tolerance &&
           missesBy(1500) <= tolerance;
}

}  // namespace

Board MakeLevel(int index) {
    if (index < kFirstDealtLevel) return GuidedLevel(index);
    const Recipe recipe = RecipeOf(index);
    RandomGenerator random(kSeed + index);
    const std::vector<int> colours = PickColours(index, recipe.colourCount, random);
    for (int deal = 0; deal < kMaxDeals; ++deal) {
        const Board board = Deal(colours, recipe.shape, random);
        if (!board.HasFinishedTower() && IsAsHardAs(board, recipe.winPercent, random)) return board;
    }
    throw Error("no deal fits the recipe of level index {}", index);
}

}  // namespace quoits::puzzle

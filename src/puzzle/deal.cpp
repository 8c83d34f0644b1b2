/*
 * Shuffles the rings of all colours into one row, cuts it into towers and adds empty ones. The
 * towers' heights add up to the number of rings, so the cut uses up the row exactly. The order of
 * draws from the generator is part of the result.
 */
#include "puzzle/deal.h"

namespace quoits::puzzle {
namespace {

/// With `paired`, two rings of each colour stay together.
std::vector<int> ShuffledRings(std::span<const int> colours, bool paired, RandomGenerator& random) {
    std::vector<std::vector<int>> groups;
    for (const int colour : colours) {
        const int together = paired ? 2 : 1;
        groups.emplace_back(together, colour);
        groups.insert(groups.end(), kTowerHeight - together, {colour});
    }
    // Whole groups are shuffled, so a pair stays side by side, though the cut in `Deal` may still
    // part it between two towers.
    Shuffle(groups, random);
    std::vector<int> rings;
    for (const auto& group : groups) rings.insert(rings.end(), group.begin(), group.end());
    return rings;
}

/// The heights of one tower more than the rings would fill, none below two.
std::vector<int> RaggedHeights(int colourCount, RandomGenerator& random) {
    std::vector<int> heights(colourCount + 1, kTowerHeight);
    for (int gaps = kTowerHeight; gaps > 0;) {
        int& height = heights[random.Range(0, SizeOf(heights))];
        // A tower at two is passed over without using up a gap, so the total lost is still
        // `kTowerHeight`.
        if (height == 2) continue;
        --height;
        --gaps;
    }
    return heights;
}

}  // namespace

Board Deal(std::span<const int> colours, Shape shape, RandomGenerator& random) {
    if (colours.empty()) throw ArgumentError("a deal needs a colour");
    const int colourCount = SizeOf(colours);
    const std::vector<int> rings = ShuffledRings(colours, shape == Shape::Paired, random);
    const std::vector<int> heights =
        shape == Shape::Ragged ? RaggedHeights(colourCount, random) : std::vector(colourCount, kTowerHeight);

    Towers towers;
    auto next = rings.begin();
    for (const int height : heights) {
        towers.emplace_back(next, next + height);
        next += height;
    }
    // `Ragged` already has one tower more than colours, so it gains one empty tower where
    // `Classic` gains two.
    towers.resize(colourCount + (shape == Shape::Tight ? 1 : 2));
    return Board(towers);
}

}  // namespace quoits::puzzle

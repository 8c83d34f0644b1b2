#pragma once

#include "puzzle/deal.h"

namespace quoits::puzzle {

inline constexpr int kLevelCount = 1000;
/// The levels before this index go with the guides and are laid out by hand.
inline constexpr int kFirstDealtLevel = 2;

/// What a dealt level should be like.
struct Recipe {
    int colourCount = 0;
    Shape shape = Shape::Classic;
    /// The `RandomWinPercent` to aim at.
    double winPercent = 0;
};

/// For an index from `kFirstDealtLevel` on.
Recipe RecipeOf(int index);

}  // namespace quoits::puzzle

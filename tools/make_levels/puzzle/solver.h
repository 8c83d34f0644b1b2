#pragma once

#include <optional>
#include <vector>

#include "puzzle/board.h"

namespace quoits::puzzle {

/// A shortest way to win with no undo, hint or added tower: empty for a board that is already won, none
/// for one that cannot be. The same board always gives the same moves.
std::optional<std::vector<Move>> Solve(const Board& board);

}  // namespace quoits::puzzle

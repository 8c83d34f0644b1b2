#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "puzzle/board.h"

namespace quoits::puzzle {

/// A shortest way to win with no undo, hint or added tower: empty for a board that is already won, none
/// for one that cannot be. The same board always gives the same moves.
///
/// `mostBoards` bounds the work: the search gives none, too, once it has looked at that many different
/// boards without an answer. Each costs a microsecond or two and some 300 bytes, held until it returns.
std::optional<std::vector<Move>> Solve(const Board& board,
                                       std::size_t mostBoards = std::numeric_limits<std::size_t>::max());

}  // namespace quoits::puzzle

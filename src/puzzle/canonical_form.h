#pragma once

#include "puzzle/board.h"

namespace quoits::puzzle {

/// One board that stands for all those that differ only in the order of their towers and the naming of
/// their colours. Raises an error on a board that is not valid.
Board CanonicalForm(const Board& board);

}  // namespace quoits::puzzle

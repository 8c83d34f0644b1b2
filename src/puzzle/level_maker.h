#pragma once

#include "puzzle/board.h"

namespace quoits::puzzle {

/// The level at an index of the shipped list: winnable, and the same on every machine. Each level has a
/// seed of its own, so a change to one recipe leaves all the other levels as they are.
Board MakeLevel(int index);

}  // namespace quoits::puzzle

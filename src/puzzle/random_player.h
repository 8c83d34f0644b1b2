#pragma once

#include "engine/ports/random.h"
#include "puzzle/board.h"

namespace quoits::puzzle {

/// The measure of difficulty: the percentage of `games` won by a player who makes random legal moves, and
/// who gives up when there is none or when they have long stopped bringing the end any nearer.
double RandomWinPercent(const Board& board, int games, RandomGenerator& random);

}  // namespace quoits::puzzle

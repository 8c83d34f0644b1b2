#include "puzzle/random_player.h"

#include "engine/base/error.h"

namespace quoits::puzzle {
namespace {

/// Moves in a row without progress after which the player is taken to be going round in circles.
constexpr int kPatience = 20;

bool WinsOneGame(Board board, RandomGenerator& random, std::vector<Move>& moves) {
    int nearest = board.MovesNeededAtLeast();
    for (int idleMoves = 0; idleMoves < kPatience;) {
        board.ListUsefulMoves(moves);
        if (moves.empty()) break;
        board.Play(moves[random.Range(0, SizeOf(moves))]);
        const int distance = board.MovesNeededAtLeast();
        idleMoves = distance < nearest ? 0 : idleMoves + 1;
        nearest = distance;
    }
    return board.IsWon();
}

}  // namespace

double RandomWinPercent(const Board& board, int games, RandomGenerator& random) {
    if (games < 1) throw ArgumentError("cannot measure {} games", games);
    std::vector<Move> moves;
    int wins = 0;
    for (int game = 0; game < games; ++game) wins += WinsOneGame(board, random, moves) ? 1 : 0;
    return 100.0 * wins / games;
}

}  // namespace quoits::puzzle

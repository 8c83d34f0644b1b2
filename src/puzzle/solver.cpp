#include "puzzle/solver.h"

#include <algorithm>
#include <queue>
#include <set>

#include "engine/base/error.h"

namespace quoits::puzzle {
namespace {

struct Position {
    Board board;
    int movesMade = 0;
    int parent = 0;
    Move lastMove;
};

/// A position waiting to be explored; the least comes first. The order is total, so that the search does
/// not depend on how a heap breaks ties.
struct Candidate {
    int totalMoves = 0;
    int movesLeft = 0;
    int position = 0;

    auto operator<=>(const Candidate&) const = default;
};

std::vector<Move> MovesTo(int index, const std::vector<Position>& positions) {
    std::vector<Move> moves;
    for (; index != 0; index = positions[index].parent) moves.push_back(positions[index].lastMove);
    std::ranges::reverse(moves);
    return moves;
}

}  // namespace

// A* search. A move lowers the estimate by at most one, so a board is first explored by its shortest path.
std::optional<std::vector<Move>> Solve(const Board& board, std::size_t mostBoards) {
    std::vector<Position> positions;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> waiting;
    const auto add = [&](const Position& position) {
        const int movesLeft = position.board.MovesNeededAtLeast();
        waiting.push({position.movesMade + movesLeft, movesLeft, SizeOf(positions)});
        positions.push_back(position);
    };

    std::set<Board> explored;
    std::vector<Move> moves;
    add({board});
    while (!waiting.empty()) {
        const int index = waiting.top().position;
        waiting.pop();
        const Position current = positions[index];
        if (current.board.IsWon()) return MovesTo(index, positions);
        if (!explored.insert(current.board.Sorted()).second) continue;
        if (explored.size() > mostBoards) return std::nullopt;
        current.board.ListUsefulMoves(moves);
        for (const Move move : moves) {
            Position next{current.board, current.movesMade + 1, index, move};
            next.board.Play(move);
            add(next);
        }
    }
    return std::nullopt;
}

}  // namespace quoits::puzzle

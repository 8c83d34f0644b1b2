/*
 * Reads a trial's settings from the environment, and keeps solutions as a map from a board to its
 * next move, which Study fills and NextMove looks up.
 */
#include "reliability/trial.h"

#include <cstdlib>

#include "engine/text/format.h"
#include "puzzle/solver.h"

namespace quoits {

int TrialSetting(const char* variable, int byDefault) {
    const char* text = std::getenv(variable);
    return text != nullptr ? ParseInt(text) : byDefault;
}

int FirstSeed() {
    return TrialSetting("QUOITS_SEED", 1);
}

/// The first level has two solutions, and its guide allows one.
Coach::Coach() : _moves{{puzzle::Towers{{1, 1}, {1, 1}}, puzzle::Move{0, 1}}} {}

bool Coach::Study(const puzzle::Towers& start) {
    if (_moves.contains(start)) return true;
    puzzle::Board board(start);
    const auto solution = puzzle::Solve(board);
    if (!solution) return false;
    for (const puzzle::Move move : *solution) {
        // Recorded before the move is played, so each key leads to the move out of it.
        _moves.emplace(board.ToTowers(), move);
        board.Play(move);
    }
    return true;
}

std::optional<puzzle::Move> Coach::NextMove(puzzle::Towers towers) const {
    for (;; towers.pop_back()) {
        if (const auto known = _moves.find(towers); known != _moves.end()) return known->second;
        // Empty towers are dropped from the end one by one until a known board matches; a filled
        // last tower ends the search.
        if (towers.empty() || !towers.back().empty()) return std::nullopt;
    }
}

Tally::~Tally() {
    for (const auto& [what, count] : _counts) fmt::print("{:>12} {}\n", count, what);
}

}  // namespace quoits

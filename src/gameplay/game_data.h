#pragma once

#include <optional>
#include <vector>

#include "gameplay/level.h"

namespace quoits {

/// The game in play. Its JSON is the saved game, so its fields keep their names and their order.
struct GameData {
    static constexpr int kUndosAtStart = 5;
    static constexpr int kHintsAtStart = 1;

    Level startState;
    int nUndo = kUndosAtStart;
    int nHint = kHintsAtStart;
    /// The board after each move, oldest first.
    std::vector<Level> states;
    bool won = false;
    /// Whether the spare tower has been granted.
    bool moreTubeAdded = false;

    GameData() = default;
    explicit GameData(Level level) : startState(std::move(level)) {}

    void AddState(Level currentState) { states.push_back(std::move(currentState)); }
    /// The board as it stands. Good until the history changes.
    const Level& GetLastState() const { return states.empty() ? startState : states.back(); }
    /// Takes back the last move and gives the board as it then stands; none when no move has been made.
    std::optional<Level> TakeOutLastState();
    /// Back to the start with fresh undos. Hints and the spare tower stay as they are.
    void ClearMoves();

    bool operator==(const GameData&) const = default;
};

}  // namespace quoits

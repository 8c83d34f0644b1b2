/*
 * Takes moves back by dropping the newest saved board; once none is left, the start state is the
 * board again.
 */
#include "gameplay/game_data.h"

#include "engine/reflect/describe.h"

namespace quoits {

QUOITS_TYPE(GameData, void, startState, nUndo, nHint, states, won, moreTubeAdded);

std::optional<Level> GameData::TakeOutLastState() {
    if (states.empty()) return std::nullopt;
    states.pop_back();
    return GetLastState();
}

void GameData::ClearMoves() {
    states.clear();
    nUndo = kUndosAtStart;
}

}  // namespace quoits

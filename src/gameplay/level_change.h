#pragma once

#include <functional>

#include "gameplay/level.h"

namespace quoits {

class SortingGameBoard;

/// The player's level, and the ways from one level to another.
namespace LevelChange {

/// The index of the player's level, from 0. It goes on counting past the end of the list.
int CurrentLevel();
/// Moves the player to that level, and drops the game in play and the stored one.
void ChangeLevel(SortingGameBoard& board, int index);
/// Puts a game in play on a board that has none: the stored one or, without that or after its win, a new game
/// of the level to build, which `levelAt` gives by index. A change of level that was cut short is finished
/// first.
void LoadGame(SortingGameBoard& board, int listedLevels, const std::function<SerializedLevel(int)>& levelAt);

}  // namespace LevelChange

}  // namespace quoits

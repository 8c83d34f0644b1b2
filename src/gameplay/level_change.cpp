#include "gameplay/level_change.h"

#include <algorithm>
#include <limits>

#include "data/player_data.h"
#include "data/player_data_controller.h"
#include "engine/ports/random.h"
#include "engine/ports/stored_settings.h"
#include "gameplay/sorting_game_board.h"

namespace quoits {
namespace {

/// A stored setting that exists only while the level is being changed; see `ChangeLevel`.
constexpr std::string_view kPendingLevelKey = "PendingLevel";
/// Leaves room for the level's number, which is one more.
constexpr int kLastLevel = std::numeric_limits<int>::max() - 1;
/// Past the end of the list, levels are drawn from this index on.
constexpr int kFirstEndlessLevel = 200;

int LevelToBuild(int listedLevels) {
    const int current = LevelChange::CurrentLevel();
    if (current < listedLevels) return current;
    return RandomRange(listedLevels > kFirstEndlessLevel ? kFirstEndlessLevel : 0, listedLevels);
}

}  // namespace

int LevelChange::CurrentLevel() {
    return std::clamp(PlayerDataController::PlayerData().CurrentLevel.Value(), 0, kLastLevel);
}

/// The level and its game are in two files, and a kill may come between their writes: whichever went first,
/// a level would be skipped or played twice. So the new level is noted beforehand, and a start that finds the
/// note does all of this again. Storage keeps the order of writes.
void LevelChange::ChangeLevel(SortingGameBoard& board, int index) {
    index = std::clamp(index, 0, kLastLevel);
    StoredSettings::SetInt(kPendingLevelKey, index);
    board.ClearGameData();
    PlayerDataController::PlayerData().CurrentLevel.Set(index);
    PlayerDataController::PlayerData().Save(true);
    StoredSettings::DeleteKey(kPendingLevelKey);
}

void LevelChange::LoadGame(SortingGameBoard& board, int listedLevels,
                           const std::function<SerializedLevel(int)>& levelAt) {
    PlayerDataController::PlayerData().CurrentLevel.Set(CurrentLevel());
    if (StoredSettings::HasKey(kPendingLevelKey))
        ChangeLevel(board, StoredSettings::GetInt(kPendingLevelKey, CurrentLevel()));

    board.CurrentGameData = board.SavedGame();
    if (board.CurrentGameData && board.Game().won) ChangeLevel(board, CurrentLevel() + 1);
    const int index = LevelToBuild(listedLevels);
    Log::Info("true level{}", index);
    if (!board.CurrentGameData) board.CurrentGameData.emplace(levelAt(index).ToLevel());
}

}  // namespace quoits

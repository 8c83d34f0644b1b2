/*
 * Sends the events of a game's start and of levels started and won. Callers pass an index from 0,
 * while the events carry the level's number, one more.
 */
#include "gameplay/level_reports.h"

#include <algorithm>
#include <initializer_list>

#include "core/kernel.h"
#include "engine/ports/analytics.h"
#include "services/analytics_controller.h"
#include "services/remote_config.h"

namespace quoits {
namespace {

bool IsOneOf(int value, std::initializer_list<int> values) {
    return std::ranges::find(values, value) != values.end();
}

}  // namespace

void LevelReports::GameStarted() {
    Use<Attribution>().SendEvent("start_game", {{"start_game", ""}});
}

void LevelReports::LevelStarted(int index) {
    const int number = index + 1;
    // The limit itself is excluded: at 50, level 49 is the last with an event of its own. Index 6
    // sends `game_scene_play_0007`.
    if (number <
        RemoteConfigController::GetValue(RemoteConfigKey::game_play_level_logevent_name_value).LongValue()) {
        AnalyticsController::LogEvent(fmt::format("game_scene_play_{:04}", number));
    }
    AnalyticsController::LogEvent("play_level", {"level_name", number});
    if (IsOneOf(index, {1, 3, 4, 9})) ServiceManager::AttributionLogEventLevel(number);
}

void LevelReports::LevelWon(int index) {
    // The list holds indices, so the names sent end in 2, 3 and 10.
    if (IsOneOf(index, {1, 2, 9}))
        ServiceManager::AttributionLogEvent(fmt::format("Finished_Tutorial_{}", index + 1));
}

}  // namespace quoits

/*
 * Records campaign wins in LevelStarList, where each entry is the stars of the level at that index
 * and the length is the number of levels passed. AddStar improves an existing entry or appends
 * one, then refreshes the cached total, marks the records and updates the session.
 */
#include "data/level_progress.h"

#include <numeric>

#include "core/analytics_gate.h"
#include "data/player_data_controller.h"
#include "engine/reflect/describe.h"

namespace quoits {

QUOITS_TYPE(LevelProgress, void, LevelStarList);

bool LevelProgress::IsIndicated(int index, int max) const {
    const int passed = LastUnlockedLevel();
    // On a map of 10 levels, 3 passed indicates index 3; 10 passed indicates index 9, since the
    // map has no index 10.
    return index == passed || (max == passed && max == index + 1);
}

int LevelProgress::GetStar(int index) const {
    return IsPassed(index) ? At(LevelStarList, index) : 0;
}

bool LevelProgress::AddStar() {
    ReactiveSessionData& session = PlayerDataController::SessionData();
    const int index = session.CurrentLevel().Value();
    bool earned = true;
    if (IsPassed(index)) {
        earned = ImproveLevel(index, session.Item(SessionDataEnum::CurrentDifficulty).Value());
    } else {
        PassNextLevel();
    }
    TotalStar().Set(CountStars());
    PlayerDataController::Save();
    session.Item(SessionDataEnum::CurrentStar).Set(GetStar(index));
    return earned;
}

IntReactiveProperty& LevelProgress::TotalStar() {
    if (!_totalStar) _totalStar.emplace(CountStars());
    return *_totalStar;
}

bool LevelProgress::ImproveLevel(int index, int difficulty) {
    int& stars = At(LevelStarList, index);
    // A win is worth difficulty + 1 stars: at difficulty 1 it lifts 1 star to 2, while 2 stars
    // already held make it return false.
    if (stars > difficulty) return false;
    stars = difficulty + 1;
    AnalyticsGate::EventLevelUp(difficulty == 1 ? "campaign_normal" : "campaign_hard", index);
    return true;
}

void LevelProgress::PassNextLevel() {
    constexpr int kLevelsBetweenMilestones = 5;
    LevelStarList.push_back(1);
    const int passed = LastUnlockedLevel();
    AnalyticsGate::EventLevelUp("campaign_easy", passed);
    if (passed % kLevelsBetweenMilestones == 0) AnalyticsGate::LogEvent(fmt::format("hit_level_{}", passed));
}

int LevelProgress::CountStars() const {
    return std::accumulate(LevelStarList.begin(), LevelStarList.end(), 0);
}

}  // namespace quoits

/*
 * Holds the state of the session and the current round as reactive values and derives further
 * values from them. A change in a source notifies its followers, which read their sources afresh
 * and set the computed properties. The session's star count is itself derived, from the level and
 * the player's progress, once Register has run. The power grades stand outside this chain and are
 * worked out on an explicit call.
 */
#include "data/session_data.h"

#include "data/player_data_controller.h"
#include "foundation/numbers.h"

namespace quoits {
namespace {

int SessionValue(SessionDataEnum key) {
    return PlayerDataController::SessionData().Item(key).Value();
}

bool HasWaveLimit(PlayMode mode) {
    switch (mode) {
        case PlayMode::Campaign:
        case PlayMode::Challenge:
        case PlayMode::TryIt: return true;
        case PlayMode::Endless:
        case PlayMode::Boss:
        case PlayMode::Test: return false;
    }
    throw ArgumentOutOfRangeError("mode");
}

/// Both grade the share of the recommended power that the player has.
int PowerWarning(float share) {
    // Higher is better here: 0.49 gives 0, 0.5 gives 1, and from 1 upwards it is 2.
    if (share < 0.5F) return 0;
    return share < 1 ? 1 : 2;
}

int PowerColor(float share) {
    // Runs the other way, with 0 the best. The bounds are exclusive, so a share of exactly 1 gives
    // 1 and exactly 0.5 gives 4.
    if (share > 1) return 0;
    if (share > 0.8F) return 1;
    if (share > 0.6F) return 2;
    return share > 0.5F ? 3 : 4;
}

}  // namespace

ReactiveSessionData::ReactiveSessionData() {
    // Every key gets its property here, because Item looks keys up and does not add them.
    for (const SessionDataEnum key : EnumValues<SessionDataEnum>()) Dictionary.try_emplace(key);
}

void ReactiveSessionData::Register() {
    // Follows the level alone: a change in the star record does not by itself reach CurrentStar
    // through this subscription.
    _subscriptions.Add(CurrentLevel().Subscribe([this](int stage) {
        Item(SessionDataEnum::CurrentStar)
            .Set(PlayerDataController::PlayerData().LevelProgress.GetStar(stage));
    }));
}

IntReactiveProperty& ReactiveSessionData::Item(SessionDataEnum key) {
    const auto found = Dictionary.find(key);
    if (found == Dictionary.end()) throw MissingKeyError("the session has no value {}", EnumName(key));
    return found->second;
}

PlayMode ReactiveSessionData::PlayMode() {
    return static_cast<quoits::PlayMode>(Item(SessionDataEnum::CurrentPlayMode).Value());
}

// The enum needs its namespace here, since inside the class PlayMode alone names the method.
void ReactiveSessionData::SetPlayMode(quoits::PlayMode mode) {
    Item(SessionDataEnum::CurrentPlayMode).Set(VarnExtensions::AsInt(mode));
}

IntReactiveProperty& ReactiveWaveSessionData::GetProperty(WaveSessionDataEnum sessionDataEnum) {
    switch (sessionDataEnum) {
        case WaveSessionDataEnum::CurrentScore: return CurrentScore;
        case WaveSessionDataEnum::CurrentRevivalTime: return ReviveTime;
        case WaveSessionDataEnum::CurrentMedal: return CurrentMedal;
        case WaveSessionDataEnum::CurrentWave: return CurrentWave;
        case WaveSessionDataEnum::TotalWave: return TotalWave;
        case WaveSessionDataEnum::CurrentPowerUp: return CurrentPowerUp;
    }
    throw ArgumentOutOfRangeError("sessionDataEnum");
}

// Score, medal, power-up and total wave are not touched, so they keep their values from before.
void ReactiveWaveSessionData::ResetData() {
    CurrentWave.Set(0);
    ReviveTime.Set(0);
    VictoryRewardDoubled.Set(false);
    AdsRewardCounter = {};
    AdsTimeTick = {};
    AdsRewardTaken = {};
}

PlayerComputedData::PlayerComputedData() {
    ReactiveSessionData& session = PlayerDataController::SessionData();
    const ReactiveWaveSessionData& round = PlayerDataController::WaveSessionData();
    Follow(session.CurrentLevel(), &PlayerComputedData::UpdateLastLevel);
    Follow(session.CurrentLevel(), &PlayerComputedData::UpdateStageLocked);
    // The lock compares the star count with the difficulty, so a change in either has to renew it.
    Follow(session.Item(SessionDataEnum::CurrentDifficulty), &PlayerComputedData::UpdateStageLocked);
    Follow(session.Item(SessionDataEnum::CurrentStar), &PlayerComputedData::UpdateStageLocked);
    Follow(session.Item(SessionDataEnum::CurrentPlayMode), &PlayerComputedData::UpdateWaveText);
    Follow(round.CurrentWave, &PlayerComputedData::UpdateWaveText);
    Follow(round.TotalWave, &PlayerComputedData::UpdateWaveText);
}

Referent& PlayerComputedData::GetProperty(ComputedDataEnum computedDataEnum) {
    switch (computedDataEnum) {
        case ComputedDataEnum::MaxLevel: return IsLastLevel;
        case ComputedDataEnum::CurrentDifficultyModeLocked: return CurrentStageLocked;
        case ComputedDataEnum::CurrentWaveText: return CurrentWaveText;
        case ComputedDataEnum::PlayMode: return PlayModeIndex;
        case ComputedDataEnum::CurrentModeText: return CurrentModeText;
        // This is the property of the player record itself, not a computed copy, so a value set
        // through it changes the record.
        case ComputedDataEnum::DisplayLuckySpin: return PlayerDataController::PlayerData().Spin;
        case ComputedDataEnum::StarHuntProgressText: return StarHuntProgressText;
        case ComputedDataEnum::RecommendPower: return CurrentRecommendPower;
        case ComputedDataEnum::CurrentPower: return CurrentPower;
        case ComputedDataEnum::CurrentPowerWarning: return CurrentPowerWarning;
        case ComputedDataEnum::CurrentPowerColor: return CurrentPowerColor;
    }
    throw ArgumentOutOfRangeError("computedDataEnum");
}

void PlayerComputedData::CalculatePowerWarning() {
    // The constructor follows neither power, so call this after changing either. A power of 45
    // against 50 is a share of 0.9, which gives warning 1 and colour 1. With a recommended power
    // of 0 the share is not a finite number.
    const float share =
        static_cast<float>(CurrentPower.Value()) / static_cast<float>(CurrentRecommendPower.Value());
    CurrentPowerWarning.Set(PowerWarning(share));
    CurrentPowerColor.Set(PowerColor(share));
}

void PlayerComputedData::Follow(const IntReactiveProperty& source, void (PlayerComputedData::*update)()) {
    // The notified value is dropped and the update reads its sources itself, so one update can
    // serve several sources. The callback holds this, so the object must stay at its address while
    // subscribed.
    _subscriptions.Add(source.Subscribe([this, update](int) { (this->*update)(); }));
}

void PlayerComputedData::UpdateLastLevel() {
    // Stages count from 0: of 60 levels, stage 59 is the last.
    IsLastLevel.Set(SessionValue(SessionDataEnum::CurrentStage) + 1 == LevelLoader::TotalLevel);
}

void PlayerComputedData::UpdateStageLocked() {
    // With 1 star, difficulties 0 and 1 are open and 2 is locked.
    CurrentStageLocked.Set(SessionValue(SessionDataEnum::CurrentStar) <
                           SessionValue(SessionDataEnum::CurrentDifficulty));
}

void PlayerComputedData::UpdateWaveText() {
    const PlayMode mode = PlayerDataController::SessionData().PlayMode();
    // The mode index is renewed here too, because the wave text depends on the mode and both
    // follow the same source.
    PlayModeIndex.Set(VarnExtensions::AsInt(mode));
    const ReactiveWaveSessionData& round = PlayerDataController::WaveSessionData();
    const int wave = round.CurrentWave.Value() + 1;
    const int total = round.TotalWave.Value();
    // Waves count from 0 but are shown from 1. A CurrentWave of 10 with a total of 10 would read
    // 11, so the minimum holds the text at 10/10; in a mode without a limit it reads 11.
    CurrentWaveText.Set(HasWaveLimit(mode) ? fmt::format("{}/{}", std::min(wave, total), total)
                                           : std::to_string(wave));
}

}  // namespace quoits

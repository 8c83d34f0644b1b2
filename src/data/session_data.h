#pragma once

#include <algorithm>
#include <map>

#include <boost/describe/enum.hpp>

#include "engine/reflect/enum.h"
#include "engine/rx/reactive_property.h"
#include "foundation/serializable_dictionary.h"

// The three records that last for one run of the program and are never written.

namespace quoits {

enum class SessionDataEnum {
    CurrentStage,
    CurrentStar,
    CurrentDifficulty,
    CurrentPlayMode,
    CurrentChallenge = 5,
    CurrentSwitchPlane,
    CurrentUpgradeTab,
    CurrentQuestTab,
    CurrentShopTab,
    CurrentGiftTab,
    CurrentBoxTab,
    CurrentSpinTab,
    CurrentMoneyTab,
    CurrentModuleTab,
    CurrentUpgradePlane,
    CurrentUpgradeSupport,
    CurrentTestSupport,
    CurrentTestPlane,
};
BOOST_DESCRIBE_ENUM(SessionDataEnum, CurrentStage, CurrentStar, CurrentDifficulty, CurrentPlayMode,
                    CurrentChallenge, CurrentSwitchPlane, CurrentUpgradeTab, CurrentQuestTab, CurrentShopTab,
                    CurrentGiftTab, CurrentBoxTab, CurrentSpinTab, CurrentMoneyTab, CurrentModuleTab,
                    CurrentUpgradePlane, CurrentUpgradeSupport, CurrentTestSupport, CurrentTestPlane)

BOOST_DEFINE_ENUM_CLASS(WaveSessionDataEnum, CurrentScore, CurrentRevivalTime, CurrentMedal, CurrentWave,
                        TotalWave, CurrentPowerUp)

enum class ComputedDataEnum {
    MaxLevel = 2,
    CurrentDifficultyModeLocked,
    CurrentWaveText,
    PlayMode,
    CurrentModeText,
    DisplayLuckySpin,
    StarHuntProgressText = 9,
    RecommendPower,
    CurrentPower,
    CurrentPowerWarning,
    CurrentPowerColor,
};
BOOST_DESCRIBE_ENUM(ComputedDataEnum, MaxLevel, CurrentDifficultyModeLocked, CurrentWaveText, PlayMode,
                    CurrentModeText, DisplayLuckySpin, StarHuntProgressText, RecommendPower, CurrentPower,
                    CurrentPowerWarning, CurrentPowerColor)

BOOST_DEFINE_ENUM_CLASS(PlayMode, Campaign, Endless, Challenge, Boss, TryIt, Test)

/// What the player has chosen in the menus.
class ReactiveSessionData {
public:
    /// Has every key.
    std::map<SessionDataEnum, IntReactiveProperty> Dictionary;
    /// By `SubscriptionKey`: its reward popup has been shown in this run.
    BooleanSerializableDictionary SubscriptionRewardShowed;

    ReactiveSessionData();

    /// Makes `CurrentStar` follow the stage. From here on the record must not move.
    void Register();

    /// Raises `MissingKeyError` for a number that is no key.
    IntReactiveProperty& Item(SessionDataEnum key);
    IntReactiveProperty& GetProperty(SessionDataEnum key) { return Item(key); }
    IntReactiveProperty& CurrentLevel() { return Item(SessionDataEnum::CurrentStage); }

    quoits::PlayMode PlayMode();
    void SetPlayMode(quoits::PlayMode mode);

    template <class Enum>
    static Enum GetHighestValue() {
        return std::ranges::max(EnumValues<Enum>());
    }

private:
    CompositeDisposable _subscriptions;
};

/// The counters of one round of play.
struct ReactiveWaveSessionData {
    IntReactiveProperty CurrentWave;
    IntReactiveProperty TotalWave;
    IntReactiveProperty CurrentPowerUp;
    IntReactiveProperty CurrentScore;
    IntReactiveProperty CurrentMedal;
    IntReactiveProperty CurrentGold;
    IntReactiveProperty ReviveTime;
    BoolReactiveProperty VictoryRewardDoubled;
    /// See `AdsItem`.
    IntegerSerializableDictionary AdsRewardCounter;
    LongSerializableDictionary AdsTimeTick;
    IntegerSerializableDictionary AdsRewardTaken;

    /// This record has nothing to watch.
    void Register() {}
    IntReactiveProperty& GetProperty(WaveSessionDataEnum sessionDataEnum);
    /// Starts the waves, the revivals and the ad counters afresh. The score and what was collected stay.
    void ResetData();
};

/// Values for views, kept up to date from the two records above.
class PlayerComputedData {
public:
    BoolReactiveProperty IsLastLevel;
    BoolReactiveProperty CurrentStageLocked;
    StringReactiveProperty CurrentWaveText;
    StringReactiveProperty CurrentModeText;
    StringReactiveProperty StarHuntProgressText;
    IntReactiveProperty PlayModeIndex;
    IntReactiveProperty CurrentRecommendPower;
    IntReactiveProperty CurrentPower;
    IntReactiveProperty CurrentPowerWarning;
    IntReactiveProperty CurrentPowerColor;

    PlayerComputedData();
    PlayerComputedData(PlayerComputedData&&) = delete;

    /// A reactive property of a flag, an integer or a text.
    Referent& GetProperty(ComputedDataEnum computedDataEnum);
    /// Grades `CurrentPower` against `CurrentRecommendPower`.
    void CalculatePowerWarning();

private:
    void Follow(const IntReactiveProperty& source, void (PlayerComputedData::*update)());
    void UpdateLastLevel();
    void UpdateStageLocked();
    void UpdateWaveText();

    CompositeDisposable _subscriptions;
};

}  // namespace quoits

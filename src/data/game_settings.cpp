/*
 * Lists the fields of the settings types for reflection, and holds the few conversions and sums
 * that these types need. The lists matter beyond reading assets: `Clone` copies by them, so a
 * field left out of its list does not reach the working copy.
 */
#include "data/game_settings.h"

#include <algorithm>

#include "engine/reflect/describe.h"

namespace quoits {

QUOITS_TYPE(LayerSortingOrder, void, Enum, order);
QUOITS_TYPE(MyGameSettings, void, layerOrder, unlockAllLevel, stageRewardPoint, stageRewardOnPoint,
            onlineRewards, inventoryItems, maxEnergy, levelEachStar, stagePointReward, dailyReward);
QUOITS_TYPE(TheOstraneInitializedTestData, void, Data);
QUOITS_TYPE(GamePlaySettings, void, PlaneMoveSpeed, ItemDropGroups, ItemDropWeights, WaveMatrices,
            RotateSpeed);
QUOITS_TYPE(RemoteGamePlaySettings, void, PlaneMoveSpeed, ItemDropGroups, ItemDropWeights);
QUOITS_TYPE(LevelStarUnlockCondition, void, Normal, Hard);
QUOITS_TYPE(LevelConfigSettings, void, Conditions);
QUOITS_TYPE(PriceSetting, void, DiamondPrice, GoldPrice, CashPrice, LevelUpPriceIncrease, CardPriceRate,
            PlaneMultiCardPrice, SupportMultiCardPrice, EvolutionRequiredPieces);
// The four `plane_override_...` maps are left out, so they start empty in a clone.
QUOITS_TYPE(RemoteConfigDefaultSettings, void, version, ab_profile, user_group, tutorial_enable, other_scales,
            damage_scales, effect_timers, SwitchRandomIds, interstitial_ads, global_damage_scale,
            level_up_damage_rate, start_up_damage_rate, damage_level_add, endless_hp_scale,
            level_up_fire_speed_increase, enemy_hp_add_unit, enemy_start_hp, hp_mode_add_levels,
            challenge_mode_add_level, aircraft_unlock_bonus_power, aircraft_level_up_bonus_power);
QUOITS_TYPE(RemoteConfigSettings, RemoteConfigDefaultSettings);
QUOITS_TYPE(PowerByWave, void, Easy, Normal, Hard);

std::string MyGameSettings::GetStringFrom(SettingsDataEnum /*settingsDataEnum*/) const {
    throw ArgumentOutOfRangeError("settingsDataEnum");
}

// `WaveMatrices` and `RotateSpeed` have no remote counterpart and keep their defaults: an empty
// list and 0.5.
GamePlaySettings RemoteGamePlaySettings::ToGamePlaySettings() const {
    return {.PlaneMoveSpeed = PlaneMoveSpeed,
            .ItemDropGroups = ItemDropGroups,
            .ItemDropWeights = ItemDropWeights};
}

// With the default increase of 2, level 10 gives 100 + 2 * 10 = 120, and every level from 50 on
// gives 200.
int RemoteConfigDefaultSettings::GetSpeedIncrease(int level) const {
    constexpr int kLastLevelThatSpeedsUp = 50;
    return 100 + level_up_fire_speed_increase * std::min(level, kLastLevelThatSpeedsUp);
}

RemoteConfigSettings RemoteConfigDefaultSettings::Clone() const {
    RemoteConfigSettings clone;
    // The clone is viewed as its base class, so that both sides have the same described type.
    CopyValue(Value::Of<RemoteConfigDefaultSettings>(clone), Value::Of(*this));
    // Overwrites the version copied from the asset, so a clone carries the number built into the
    // code.
    clone.version = kVersion;
    return clone;
}

}  // namespace quoits

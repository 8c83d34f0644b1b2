#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "data/product.h"
#include "data/trade.h"
#include "foundation/item_drops.h"
#include "foundation/point_records.h"

// The smaller settings assets. `DatabaseLoader` holds the loaded ones.

namespace quoits {

enum class SortOrderEnum {
    UiBgM40 = -40,
    World2DBgM20 = -20,
    World2DDice0 = 0,
    World2DHole20 = 20,
    World2DSpecialDice40 = 40,
    World2DDumpingDice100 = 100,
    World2DDraggingDice120 = 120,
    World2DPopup140 = 140,
    World2DPopupOverItem160 = 160,
    UiPopup180 = 180,
};
BOOST_DESCRIBE_ENUM(SortOrderEnum, UiBgM40, World2DBgM20, World2DDice0, World2DHole20, World2DSpecialDice40,
                    World2DDumpingDice100, World2DDraggingDice120, World2DPopup140, World2DPopupOverItem160,
                    UiPopup180)

struct LayerSortingOrder {
    SortOrderEnum Enum = SortOrderEnum::World2DDice0;
    int order = 0;
};

BOOST_DEFINE_ENUM_CLASS(SettingsDataEnum, MaxRevival, MaxEnergy, AddedEnergy)

struct MyGameSettings {
    std::vector<LayerSortingOrder> layerOrder;
    /// How many campaign levels a new player starts with, at full stars.
    int unlockAllLevel = 0;
    int stageRewardPoint = 0;
    int stageRewardOnPoint = 0;
    /// The online gifts of one day, in order.
    std::vector<ProductWithParameter> onlineRewards;
    std::vector<ExchangeItem> inventoryItems;
    int maxEnergy = 0;
    int levelEachStar = 0;
    Product stagePointReward;
    Product dailyReward{Quantity::Gem, 30};

    /// No setting has a text, so every value raises an error.
    std::string GetStringFrom(SettingsDataEnum settingsDataEnum) const;
};

/// What a new player is given.
struct TheOstraneInitializedTestData {
    std::vector<Product> Data;
};

struct GamePlaySettings {
    float PlaneMoveSpeed = 70;
    std::vector<ItemDropGroup> ItemDropGroups;
    std::vector<ItemDropWeight> ItemDropWeights;
    std::vector<WaveMatrix> WaveMatrices;
    float RotateSpeed = 0.5F;
};

/// The part of `GamePlaySettings` that can come from outside.
struct RemoteGamePlaySettings {
    float PlaneMoveSpeed = 0;
    std::vector<ItemDropGroup> ItemDropGroups;
    std::vector<ItemDropWeight> ItemDropWeights;

    GamePlaySettings ToGamePlaySettings() const;
};

struct LevelStarUnlockCondition {
    int Normal = 0;
    int Hard = 0;
};

struct LevelConfigSettings {
    std::vector<LevelStarUnlockCondition> Conditions;
};

/// Rates of exchange: each `...Price` of a currency is how much of it `UnitPrice` units are worth.
struct PriceSetting {
    float DiamondPrice = 10;
    float GoldPrice = 20000;
    float CashPrice = 0.5F;
    float LevelUpPriceIncrease = 1.4F;
    float CardPriceRate = 0.6F;
    int PlaneMultiCardPrice = 40;
    int SupportMultiCardPrice = 40;
    std::vector<int> EvolutionRequiredPieces;

    static constexpr float UnitPrice() { return 100; }
    float UnitPriceToDiamond() const { return DiamondPrice / UnitPrice(); }
    float GoldPriceToDiamond() const { return DiamondPrice / GoldPrice; }
    float GoldToUniPrice() const { return UnitPrice() / GoldPrice; }
    float DiamondToUniPrice() const { return UnitPrice() / DiamondPrice; }
};

struct RemoteConfigSettings;

/// The defaults of the balance values that can be tuned from outside.
struct RemoteConfigDefaultSettings {
    static constexpr int kVersion = 110;

    int version = kVersion;
    int ab_profile = 0;
    int user_group = 0;
    bool tutorial_enable = true;
    std::vector<float> other_scales;
    std::vector<float> damage_scales;
    std::vector<float> effect_timers;
    std::vector<int> SwitchRandomIds;
    bool interstitial_ads = false;
    float global_damage_scale = 1;
    float level_up_damage_rate = 0.08F;
    float start_up_damage_rate = 0.5F;
    float damage_level_add = 0.2F;
    float endless_hp_scale = 2;
    int level_up_fire_speed_increase = 2;
    int enemy_hp_add_unit = 60;
    int enemy_start_hp = 50;
    std::vector<int> hp_mode_add_levels{0, 10, 20};
    std::vector<int> challenge_mode_add_level{6, 15, 30};
    int aircraft_unlock_bonus_power = 20;
    int aircraft_level_up_bonus_power = 5;
    /// The overrides, by plane, are not part of the asset.
    std::map<int, int> plane_override_base_power;
    std::map<int, int> plane_override_unit_price;
    std::map<int, float> plane_override_fire_rate;
    std::map<int, float> plane_override_bullet_speed;

    /// The speed of fire at `level`, in per cent.
    int GetSpeedIncrease(int level) const;
    /// Leaves `version` and the overrides behind.
    RemoteConfigSettings Clone() const;
};

struct RemoteConfigSettings : RemoteConfigDefaultSettings {};

struct PowerByWave {
    int Easy = 1;
    int Normal = 1;
    int Hard = 1;

    std::array<int, 3> Modes() const { return {Easy, Normal, Hard}; }
};

/// Switches for trying things out while developing.
namespace TestingSettings {

inline constexpr int WaveProfile = 0;
inline constexpr int ABTestingProfile = 0;
inline constexpr int Mod = 0;
inline constexpr int Equal = 0;
inline constexpr bool UnlockAllLevel = false;
inline constexpr bool WaveEditorSelectEnemyFirst = false;
inline constexpr bool WaveEnemyDrawFromStart = false;
inline constexpr bool Mute = false;
inline constexpr bool UILogEnable = false;
inline constexpr bool ResetDataOnStart = false;
inline constexpr bool DisableTutorial = false;
inline constexpr bool Immortal = false;
inline constexpr bool UnlockAllMode = false;
inline constexpr bool AlwaysIsNewDay = false;
inline constexpr bool PlayerNotFiring = false;
inline constexpr bool TurnOffInterstitialAds = false;

}  // namespace TestingSettings
}  // namespace quoits

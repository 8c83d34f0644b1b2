#pragma once

#include <filesystem>
#include <vector>

#include <boost/describe/enum.hpp>

#include "data/level_progress.h"
#include "data/product.h"
#include "engine/rx/reactive_property.h"
#include "foundation/serializable_dictionary.h"

namespace quoits {

/// The values of the player record that views can bind to.
enum class PlayerDataEnum {
    IsMusicEnable,
    IsSoundEnable,
    IsVibrationEnable,
    Gold,
    Diamond,
    CurrentLevel,
    Energy = 10,
    Medal,
    Spin,
    CurrentPlane = 51,
    CurrentSupport1,
    CurrentSupport2,
};
BOOST_DESCRIBE_ENUM(PlayerDataEnum, IsMusicEnable, IsSoundEnable, IsVibrationEnable, Gold, Diamond,
                    CurrentLevel, Energy, Medal, Spin, CurrentPlane, CurrentSupport1, CurrentSupport2)

struct PlayerInventory {
    IntegerSerializableDictionary FragmentOfPlane;
    IntegerSerializableDictionary FragmentOfSupport;
    IntegerSerializableDictionary BoxInventory;
    int SpecialPlaneFragment = 0;
    int SpecialSupportFragment = 0;

    /// A negative index stands for the special fragments.
    int GetPlaneFragment(int index) const;
    int GetSupportFragment(int index) const;
};

struct PlayerAirshipData {
    AirshipSerializableDictionary PlaneData;
    AirshipSerializableDictionary SupportData;

    /// Every player owns the first plane.
    PlayerAirshipData();
};

/// All that the player keeps for good, and the one place where products are granted and prices tested.
/// The fields stand in the order of "PlayerData.json". A flag is on when its value is 1.
class ReactivePlayerData {
public:
    /// Retries of the current level.
    int Retry = 0;
    IntReactiveProperty IsMusicEnable{1};
    IntReactiveProperty IsSoundEnable{1};
    IntReactiveProperty IsVibrationEnable;
    /// The index of the level to play, from 0.
    IntReactiveProperty CurrentLevel;
    IntReactiveProperty Energy;
    IntReactiveProperty Gold;
    /// The gems.
    IntReactiveProperty Diamond;
    IntReactiveProperty Medal;
    IntReactiveProperty Spin;
    IntReactiveProperty CurrentPlane;
    IntReactiveProperty CurrentSupport1{-1};
    IntReactiveProperty CurrentSupport2{-1};
    IntReactiveProperty StarHuntLevel;
    quoits::LevelProgress LevelProgress;
    quoits::LevelProgress LevelProgressBoss;
    quoits::PlayerAirshipData PlayerAirshipData;
    quoits::PlayerInventory PlayerInventory;
    BooleanSerializableDictionary GiveAwayChecker;
    /// The progress and the step reached, by `QuestEnum`.
    IntegerSerializableDictionary AchievementData;
    IntegerSerializableDictionary AchievementChecker;
    /// Purchases by `StoreProductKey`.
    IntegerSerializableDictionary ShopPriceStockLifeTime;
    IntegerSerializableDictionary GalaxyBoxes;
    IntegerSerializableDictionary SpaceBoxes;
    IntegerSerializableDictionary AdsUnlockPlane;
    IntegerSerializableDictionary AdsUnlockSupport;
    IntReactiveProperty DailyGiftChecker;
    /// See `AdsItem`.
    IntegerSerializableDictionary AdsRewardCounter;
    IntegerSerializableDictionary AdsRewardTaken;
    LongSerializableDictionary AdsTimeTick;
    /// By `SubscriptionKey`, the number of the day on which the subscription ends.
    IntegerSerializableDictionary Subscriptions;
    int BestEndlessWave = 0;
    /// Local time, in seconds from 1970.
    double FreeEnergyTimeTick = 0;
    /// The number of the day on which the record was loaded.
    int EpochDate = 0;
    bool IsEnergyFull = false;
    BooleanSerializableDictionary TutorialFinished;

    static std::filesystem::path FilePath();
    /// The record in the file, or a new player's when there is none to be had.
    static ReactivePlayerData Load();
    /// Sets the values that come from the clock.
    void Validate();
    /// Starts to watch its own values, which marks the record and starts or stops the music. From here on
    /// the record must not move.
    void Register();

    /// Marks the record for writing; `forced` also writes it now.
    void Save(bool forced = false);
    /// Writes a marked record and publishes `PlayerDataChangedEvent`. The mark stays, so that no change
    /// depends on being reported.
    void CheckSave();

    IntReactiveProperty& GetProperty(PlayerDataEnum playerDataEnum);
    /// How many the player holds; -1 for a kind that cannot be held.
    int GetInventory(Quantity quantity, int index) const;

    bool IsAffordable(const Product& price) const;
    bool IsAffordable(Quantity quantity, int amount, int index, int enumInt) const;
    bool IsAffordable(const std::vector<Product>& prices) const;

    /// Adds `reward`, its random index drawn, to the holdings. With `spend`, gold and gems that it takes
    /// away count towards the quests.
    ClaimedProduct Claim(const Product& reward, bool save, bool spend);
    /// For a list of another class of products, see `AsProducts`.
    std::vector<ClaimedProduct> Claim(const std::vector<Product>& rewards, bool save);
    /// Hands an action to the controller of play. False, and nothing done, for any other product.
    bool ClaimNonPhysicReward(const Product& product) const;

    int SecondFromFreeEnergyTimeTick() const;
    void ResetTimeTickEnergy();

private:
    void AddToHoldings(const Product& product);
    void CountSpend(const Product& spent);
    bool IsConditionMet(const Product& condition) const;
    void LoadCalculateData();

    bool _changed = false;
    CompositeDisposable _subscriptions;
};

}  // namespace quoits

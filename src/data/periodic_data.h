#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "data/quest_database.h"
#include "engine/rx/reactive_property.h"
#include "foundation/serializable_dictionary.h"

// The two records that start afresh with the calendar. Their fields stand in the order of their files.

namespace quoits {

/// The stored settings that say which day and which week the two files belong to.
inline constexpr std::string_view kLastEpochDateKey = "LastEpochDate";
inline constexpr std::string_view kLastEpochWeekKey = "LastEpochWeek";

/// What the player has done today.
class ReactivePlayerDailyData {
public:
    bool DailyGiftChecked = false;
    IntReactiveProperty EndlessRewardToday;
    /// By `SubscriptionKey`: today's reward has been taken.
    BooleanSerializableDictionary SubscriptionChecked;
    /// Progress by `QuestEnum`.
    IntegerSerializableDictionary DailyQuestData;
    /// By `QuestPlayerData::Id`: the reward has been taken.
    BooleanSerializableDictionary DailyQuestChecker;
    /// Purchases by `StoreProductKey`.
    IntegerSerializableDictionary ShopPriceStock;
    BooleanSerializableDictionary Challenges;
    /// See `AdsItem`.
    IntegerSerializableDictionary AdsRewardCounter;
    IntegerSerializableDictionary AdsRewardTaken;
    LongSerializableDictionary AdsTimeTick;
    /// Today's draw from `QuestDatabase::RandomDailyQuests`.
    std::vector<int> RandomQuestIds;
    bool VisitEndlessMode = false;
    bool VisitChallengeMode = false;
    bool VisitStarterPack = false;
    bool VisitSuperSupplyPack = false;
    bool VisitDailyGift = false;
    bool VisitGemSaleOff = true;
    /// Online gifts taken.
    int OnlineGiftStep = 0;

    static std::filesystem::path FilePath();
    /// Whether the file is missing or of another day.
    static bool IsNewDay();
    /// Today's record: the one in the file, or a new one, which is written at once.
    static ReactivePlayerDailyData Load();

    /// Marks the record: from now on every `CheckSave` writes it.
    void Save() { _changed = true; }
    void CheckSave() const;

    /// Both lists have first what can be taken, then what is under way, then what has been taken.
    std::vector<QuestPlayerData> GetCurrentDailyQuest() const;
    std::vector<QuestPlayerData> GetCurrentAchievement() const;
    bool FinishOnlineGift() const;

private:
    bool _changed = false;
};

/// What the player has done this week. It is kept just as the daily record is.
struct ReactivePlayerWeeklyData {
    /// Purchases by `StoreProductKey`.
    IntegerSerializableDictionary ShopPriceStock;
    bool Changed = false;

    static std::filesystem::path FilePath();
    static bool IsNewWeek();
    static ReactivePlayerWeeklyData Load();

    void Save() { Changed = true; }
    void CheckSave() const;
};

}  // namespace quoits

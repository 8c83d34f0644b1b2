#pragma once

#include <string>
#include <vector>

#include "data/keys.h"
#include "data/product.h"

namespace quoits {

struct QuestDescriptor {
    quoits::QuestEnum QuestEnum = quoits::QuestEnum::WatchAds;
    /// The count to reach.
    int Condition = 0;
    Product Reward;
    int Index = 0;
};

struct AchievementCondition {
    int Condition = 0;
    Product Reward;
};

/// A quest in steps that is never started afresh.
struct AchievementDescirptor {
    int Id = 0;
    quoits::QuestEnum QuestEnum = quoits::QuestEnum::WatchAds;
    std::string QuestDescription;
    int Index = 0;
    std::vector<AchievementCondition> Conditions;

    /// Steps beyond the last repeat it.
    QuestDescriptor GetQuestDescriptor(int step) const;
};

/// A quest, or the current step of an achievement, as it stands for the player.
struct QuestPlayerData {
    int Id = 0;
    QuestDescriptor Descriptor;
    int Current = 0;
    /// The reward has been taken.
    bool Checked = false;

    bool Receivable() const { return !Checked && Current >= Descriptor.Condition; }
    std::string GetDescription() const;
    /// These two read the counter in the player's records anew.
    std::string GetProgressString(bool isAchievement) const;
    float GetProgress(bool isAchievement) const;
};

struct QuestDatabase {
    std::vector<Product> DailyGifts;
    std::vector<AchievementDescirptor> Achievements;
    /// How many of `RandomDailyQuests` are drawn each day.
    int RandomDailyQuestTake = 0;
    std::vector<QuestDescriptor> CertainDailyQuests;
    std::vector<QuestDescriptor> RandomDailyQuests;

    /// An editing aid: draws a new month of daily gifts.
    void Random();
    /// An editing aid: trebles the rewards of quests and doubles those of achievements.
    void Quest();
};

/// The length of the cycle of daily gifts.
inline constexpr int kDailyGiftDays = 30;

}  // namespace quoits

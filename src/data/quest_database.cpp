/*
 * Words the quests, measures the player's progress in them, and draws or scales the rewards in the
 * quest tables. One step of an achievement is turned into a plain quest descriptor, so quests and
 * achievements share the same texts and progress code. Progress comes from counters in the
 * player's records, picked by a flag that the caller passes, while the two editing operations
 * change the tables in place.
 */
#include "data/quest_database.h"

#include <algorithm>

#include "data/player_data_controller.h"
#include "engine/reflect/describe.h"
#include "foundation/numbers.h"
#include "foundation/random_picks.h"

namespace quoits {

QUOITS_TYPE(QuestDescriptor, void, QuestEnum, Condition, Reward, Index);
QUOITS_TYPE(AchievementCondition, void, Condition, Reward);
QUOITS_TYPE(AchievementDescirptor, void, Id, QuestEnum, QuestDescription, Index, Conditions);
QUOITS_TYPE(QuestDatabase, void, DailyGifts, Achievements, RandomDailyQuestTake, CertainDailyQuests,
            RandomDailyQuests)
    .Operation<&QuestDatabase::Random>("Random")
    .Operation<&QuestDatabase::Quest>("Quest");

namespace {

// The one slot, {0}, takes the descriptor's condition; for the stage quests that is the stage
// named in the text.
std::string_view DescriptionFormat(QuestEnum quest) {
    switch (quest) {
        case QuestEnum::WatchAds: return "Watch Ads {0} times";
        case QuestEnum::KillEnemy: return "Kill {0} enemies";
        case QuestEnum::SpendGold: return "Use {0} gold";
        case QuestEnum::SpendGem: return "Use {0} gems";
        case QuestEnum::KillBoss: return "Kill boss {0} times";
        case QuestEnum::CompleteStage: return "Complete stage {0} EASY";
        case QuestEnum::PickupOrPowerUp: return "Pickup {0} items in game";
        case QuestEnum::KillBigEnemy: return "Kill {0} big enemies";
        case QuestEnum::GetStar: return "collect {0} stars in campagin mode";
        case QuestEnum::BestEndlessWave: return "Finish wave {0} in Endless mode";
        case QuestEnum::CompletedChallenge: return "Completed challenges {0} times";
        case QuestEnum::UnlockAircraft: return "Unlock {0} aircrafts";
        case QuestEnum::UnlockDrone: return "Unlock {0} drones";
        case QuestEnum::TotalAircraftLevelUpgraded: return "Total level of {0} aircraft upgraded";
        case QuestEnum::TotalDroneLevelUpgraded: return "Total level of {0} drone upgraded";
        case QuestEnum::SpinLuckyWheel: return "Spin lucky spin {0} times";
        case QuestEnum::OpenBox: return "Open box {0} times";
        case QuestEnum::CompleteStageNormal: return "Complete stage {0} NORMAL";
        case QuestEnum::CompleteStageHard: return "Complete stage {0} HARD";
    }
    throw ArgumentOutOfRangeError("QuestEnum");
}

int StoredCount(QuestEnum quest, bool isAchievement) {
    // Both records are keyed by the quest's number, so the flag alone decides whether the lasting
    // counter or the day's is read.
    const IntegerSerializableDictionary& counters =
        isAchievement ? PlayerDataController::PlayerData().AchievementData
                      : PlayerDataController::PlayerDailyData().DailyQuestData;
    return counters.Item(VarnExtensions::AsInt(quest));
}

std::vector<Product> DailyGiftPool() {
    using enum Quantity;
    // The amount comes first, then the index: {GalaxyBox, 2, 1} is two boxes of index 1. Fragments
    // with -1 go into the table undrawn.
    return {{Gem, 30},
            {Gem, 40},
            {Gem, 50},
            {Gold, 5000},
            {Gold, 7500},
            {Gold, 10000},
            {GalaxyBox, 3, 0},
            {GalaxyBox, 2, 1},
            {GalaxyBox, 1, 2},
            {SpaceBox, 3, 0},
            {SpaceBox, 2, 1},
            {SpaceBox, 1, 2},
            {Spin, 3},
            {Spin, 5},
            {FragmentPlane, 5, -1},
            {FragmentPlane, 10, -1},
            {FragmentPlane, 5, -1},
            {FragmentPlane, 10, -1},
            {FragmentSpecialPlane, 3},
            {FragmentSpecialSupport, 3}};
}

}  // namespace

QuestDescriptor AchievementDescirptor::GetQuestDescriptor(int step) const {
    // With three conditions, step 5 becomes min(5, 2) = 2, the last one. The list must not be
    // empty, or the index would be -1.
    const AchievementCondition& goal = At(Conditions, std::min(step, SizeOf(Conditions) - 1));
    return {.QuestEnum = QuestEnum, .Condition = goal.Condition, .Reward = goal.Reward, .Index = Index};
}

std::string QuestPlayerData::GetDescription() const {
    // The text is chosen at run time, so it needs fmt::runtime and its slots are not checked at
    // compile time.
    return fmt::format(fmt::runtime(DescriptionFormat(Descriptor.QuestEnum)), Descriptor.Condition);
}

std::string QuestPlayerData::GetProgressString(bool isAchievement) const {
    // The count is not capped: 12 of 10 shows as 12/10. Current plays no part here, though
    // Receivable goes by it.
    return fmt::format("{0}/{1}", StoredCount(Descriptor.QuestEnum, isAchievement), Descriptor.Condition);
}

float QuestPlayerData::GetProgress(bool isAchievement) const {
    // The casts come first, since 3 / 4 in whole numbers would be 0 and not 0.75. The result
    // passes 1 once the count exceeds the condition, and a condition of 0 gives no finite number.
    return static_cast<float>(StoredCount(Descriptor.QuestEnum, isAchievement)) /
           static_cast<float>(Descriptor.Condition);
}

void QuestDatabase::Random() {
    const std::vector<Product> pool = DailyGiftPool();
    DailyGifts.resize(kDailyGiftDays);
    // The pool stays whole between draws, so the same gift may fall on several days.
    for (Product& gift : DailyGifts) gift = MyArrayExtensions::TakeRandom(pool);
}

void QuestDatabase::Quest() {
    // The factors apply to what is stored now, so runs add up: a reward of 100 becomes 300, then
    // 900.
    for (QuestDescriptor& quest : RandomDailyQuests) quest.Reward.amount *= 3;
    for (QuestDescriptor& quest : CertainDailyQuests) quest.Reward.amount *= 3;
    for (AchievementDescirptor& achievement : Achievements) {
        for (AchievementCondition& step : achievement.Conditions) step.Reward.amount *= 2;
    }
}

}  // namespace quoits

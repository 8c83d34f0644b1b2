/*
 * Loads, marks and writes the daily and weekly records, each tied to a PeriodFile that tells
 * whether its period is over. Load takes the record from the file while the period lasts and
 * otherwise begins a new one, for which the daily record also draws its random quests. Save sets a
 * mark, and CheckSave writes a marked record. The quest lists are built on demand from the quest
 * database and the stored counters.
 */
#include "data/periodic_data.h"

#include <algorithm>
#include <numeric>

#include "data/database_loader.h"
#include "data/player_data_controller.h"
#include "data/record_file.h"
#include "engine/reflect/describe.h"
#include "foundation/dates.h"
#include "foundation/numbers.h"
#include "foundation/random_picks.h"

namespace quoits {

QUOITS_TYPE(ReactivePlayerDailyData, void, DailyGiftChecked, EndlessRewardToday, SubscriptionChecked,
            DailyQuestData, DailyQuestChecker, ShopPriceStock, Challenges, AdsRewardCounter, AdsRewardTaken,
            AdsTimeTick, RandomQuestIds, VisitEndlessMode, VisitChallengeMode, VisitStarterPack,
            VisitSuperSupplyPack, VisitDailyGift, VisitGemSaleOff, OnlineGiftStep);
// Changed is stored with the weekly record, while the daily mark, _changed, is absent from the
// list above and so does not go into its file.
QUOITS_TYPE(ReactivePlayerWeeklyData, void, ShopPriceStock, Changed);

namespace {

using VarnExtensions::AsInt;

constinit PeriodFile dailyFile("PlayerDailyData.json", kLastEpochDateKey, &VarnExtensions::GetEpochDate);
constinit PeriodFile weeklyFile("PlayerWeeklyData.json", kLastEpochWeekKey, &VarnExtensions::GetEpochWeek);

std::vector<int> DrawRandomQuestIds() {
    const QuestDatabase& database = DatabaseLoader::QuestDatabase();
    std::vector<int> ids(database.RandomDailyQuests.size());
    std::iota(ids.begin(), ids.end(), 0);
    VarnExtensions::Shuffle(ids);
    // The ids are shuffled positions in the pool, so none repeats. From a pool of 10, a take of 3
    // keeps three of them, 12 keeps all ten and a negative take keeps none.
    ids.resize(std::clamp(database.RandomDailyQuestTake, 0, SizeOf(ids)));
    return ids;
}

/// A file may be damaged, or older than the settings that it points into.
void DropStrayIndices(ReactivePlayerDailyData& record) {
    const std::vector<QuestDescriptor>& pool = DatabaseLoader::QuestDatabase().RandomDailyQuests;
    std::erase_if(record.RandomQuestIds, [&pool](int id) { return !HasIndex(pool, id); });
    // A step beyond the last reward needs no cap, since FinishOnlineGift compares with >=.
    record.OnlineGiftStep = std::max(record.OnlineGiftStep, 0);
}

/// The receivable ones lead, the last of them first; the taken ones come at the end.
std::vector<QuestPlayerData> InOrderOfInterest(const std::vector<QuestPlayerData>& quests) {
    std::vector<QuestPlayerData> ordered;
    for (const QuestPlayerData& quest : quests) {
        // Inserting at the front reverses the receivable ones: A under way, then B and C
        // receivable, become C, B, A. The sort by Checked must be stable to keep that order within
        // each group.
        ordered.insert(quest.Receivable() ? ordered.begin() : ordered.end(), quest);
    }
    std::ranges::stable_sort(ordered, {}, &QuestPlayerData::Checked);
    return ordered;
}

}  // namespace

std::filesystem::path ReactivePlayerDailyData::FilePath() {
    return dailyFile.Path();
}

bool ReactivePlayerDailyData::IsNewDay() {
    return dailyFile.IsOver();
}

ReactivePlayerDailyData ReactivePlayerDailyData::Load() {
    ReactivePlayerDailyData record;
    if (!IsNewDay() && dailyFile.Read(Value::Of(record))) {
        // GetCurrentDailyQuest looks these ids up with At, so they are filtered before the record
        // is handed out.
        DropStrayIndices(record);
        return record;
    }
    record.RandomQuestIds = DrawRandomQuestIds();
    dailyFile.Begin(Value::Of(record));
    return record;
}

void ReactivePlayerDailyData::CheckSave() const {
    if (_changed) dailyFile.Write(Value::Of(*this));
}

std::vector<QuestPlayerData> ReactivePlayerDailyData::GetCurrentDailyQuest() const {
    const QuestDatabase& database = DatabaseLoader::QuestDatabase();
    std::vector<QuestDescriptor> descriptors = database.CertainDailyQuests;
    for (const int id : RandomQuestIds) descriptors.push_back(At(database.RandomDailyQuests, id));

    std::vector<QuestPlayerData> quests;
    for (const QuestDescriptor& descriptor : descriptors) {
        // The Id is the position in the joined list, certain quests first: with 2 certain quests,
        // the first random one gets Id 2. DailyQuestChecker is keyed by it, so it is fixed before
        // the list is sorted, and another order here would attach today's taken marks to other
        // quests.
        const int position = SizeOf(quests);
        quests.push_back({.Id = position,
                          .Descriptor = descriptor,
                          .Current = DailyQuestData.Item(AsInt(descriptor.QuestEnum)),
                          .Checked = DailyQuestChecker.Item(position)});
    }
    return InOrderOfInterest(quests);
}

std::vector<QuestPlayerData> ReactivePlayerDailyData::GetCurrentAchievement() const {
    const ReactivePlayerData& player = PlayerDataController::PlayerData();
    std::vector<QuestPlayerData> quests;
    for (const AchievementDescirptor& achievement : DatabaseLoader::QuestDatabase().Achievements) {
        const int counter = AsInt(achievement.QuestEnum);
        // The checker holds the step reached, and a negative one counts as 0. With 3 conditions,
        // step 3 is past the last and sets Checked.
        const int step = std::max(player.AchievementChecker.Item(counter), 0);
        quests.push_back({.Id = achievement.Id,
                          .Descriptor = achievement.GetQuestDescriptor(step),
                          .Current = player.AchievementData.Item(counter),
                          .Checked = step >= SizeOf(achievement.Conditions)});
    }
    return InOrderOfInterest(quests);
}

bool ReactivePlayerDailyData::FinishOnlineGift() const {
    return OnlineGiftStep >= SizeOf(DatabaseLoader::MyGameSettings().onlineRewards);
}

std::filesystem::path ReactivePlayerWeeklyData::FilePath() {
    return weeklyFile.Path();
}

bool ReactivePlayerWeeklyData::IsNewWeek() {
    return weeklyFile.IsOver();
}

ReactivePlayerWeeklyData ReactivePlayerWeeklyData::Load() {
    ReactivePlayerWeeklyData record;
    if (!IsNewWeek() && weeklyFile.Read(Value::Of(record))) return record;
    // Marked before Begin gets the record, so that Changed is already on in the new file.
    record.Save();
    weeklyFile.Begin(Value::Of(record));
    return record;
}

void ReactivePlayerWeeklyData::CheckSave() const {
    if (Changed) weeklyFile.Write(Value::Of(*this));
}

}  // namespace quoits

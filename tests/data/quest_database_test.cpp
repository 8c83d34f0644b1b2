/*
 * Checks how daily quests and achievements are put together from a quest table and the player's
 * counters. The table supplies goals and the pool for the daily draw, and the daily and lasting
 * records supply progress, drawn ids and what has been taken. The tests set those counters
 * directly and then read the lists the daily record builds from them.
 */
#include "data/quest_database.h"

#include <set>

#include "data/database_loader.h"
#include "data/player_data_controller.h"
#include "foundation/numbers.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using PlayerDataController::PlayerDailyData;
using PlayerDataController::PlayerData;
using testing::ElementsAre;
using VarnExtensions::AsInt;

class QuestDatabaseTest : public EngineTest {
protected:
    QuestDatabaseTest() {
        // Three quests are there every day and two more are drawn from a pool of three. The one
        // achievement has Id 7 and two steps, so an id cannot be confused with a position.
        AddAsset("Profile0/Database/QuestDatabase.json", R"({
            "CertainDailyQuests": [["WatchAds", 1], ["SpendGold", 10], ["SpendGem", 2]],
            "RandomDailyQuestTake": 2,
            "RandomDailyQuests": [["OpenBox", 1], ["KillBoss", 1], ["GetStar", 1]],
            "Achievements": [{"Id": 7, "QuestEnum": "SpendGem", "Conditions": [[10], [20]]}]})");
    }
};

TEST_F(QuestDatabaseTest, EachDayDrawsItsOwnQuests) {
    std::set<std::vector<int>> draws;
    for (int day = 0; day < 60; ++day) {
        // The date has to move before OnNewDay, which begins a day just once.
        TheClock().SetNow(TheClock().Now() + std::chrono::days(1));
        PlayerDataController::OnNewDay();
        draws.insert(PlayerDailyData().RandomQuestIds);
    }
    // Two out of three in order give 3 * 2 = 6 draws, none with a repeated quest.
    EXPECT_EQ(draws, (std::set<std::vector<int>>{{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}}));
}

TEST_F(QuestDatabaseTest, ReceivableQuestsComeFirstAndTakenOnesLast) {
    ReactivePlayerDailyData& today = PlayerDailyData();
    // Ids follow the place in today's list: the fixed quests are 0 to 2, then GetStar becomes 3
    // and OpenBox 4.
    today.RandomQuestIds = {2, 0};
    today.DailyQuestChecker.SetItem(0, true);
    for (const QuestEnum quest :
         {QuestEnum::WatchAds, QuestEnum::SpendGold, QuestEnum::SpendGem, QuestEnum::OpenBox}) {
        today.DailyQuestData.SetItem(AsInt(quest), 4);
    }
    const std::vector<QuestPlayerData> quests = today.GetCurrentDailyQuest();
    std::vector<int> ids;
    ids.reserve(quests.size());
    for (const QuestPlayerData& quest : quests) ids.push_back(quest.Id);
    // Progress against goal is 4/1 for OpenBox, 4/2 for SpendGem, 4/10 for SpendGold and 0/1 for
    // GetStar. WatchAds also reached its goal, but comes last because it was taken.
    ASSERT_THAT(ids, ElementsAre(4, 2, 1, 3, 0));
    EXPECT_EQ(quests[2].GetDescription(), "Use 10 gold");
    EXPECT_EQ(quests[2].GetProgressString(/*isAchievement=*/false), "4/10");
    // Achievements have their own counter, which the daily 4 does not touch.
    EXPECT_EQ(quests[2].GetProgress(/*isAchievement=*/true), 0);
}

TEST_F(QuestDatabaseTest, AnAchievementShowsItsCurrentStepAndThenStaysOnTheLast) {
    PlayerData().AchievementData.SetItem(AsInt(QuestEnum::SpendGem), 15);
    // With 15 spent, step 0 is reached at 10 and step 1 still lacks 5. Step 2 lies past the end,
    // so the last goal stays on show as checked.
    for (const auto& [step, goal, receivable, checked] :
         {std::tuple{0, 10, true, false}, {1, 20, false, false}, {2, 20, false, true}}) {
        PlayerData().AchievementChecker.SetItem(AsInt(QuestEnum::SpendGem), step);
        const QuestPlayerData shown = PlayerDailyData().GetCurrentAchievement().at(0);
        EXPECT_EQ(std::tuple(shown.Id, shown.Descriptor.Condition, shown.Receivable(), shown.Checked),
                  std::tuple(7, goal, receivable, checked));
    }
}

TEST_F(QuestDatabaseTest, StoredIndicesThatPointNowhereArePassedOver) {
    PlayerDailyData().RandomQuestIds = {-1, 2, 3};
    PlayerDailyData().OnlineGiftStep = -1;
    PlayerData().AchievementChecker.SetItem(AsInt(QuestEnum::SpendGem), -1);
    // Puts the bad values into the files, so that the restart has to load them.
    PlayerDataController::CheckSave();
    Restart();
    // The pool has positions 0 to 2, so just the 2 survives beside the three fixed quests.
    EXPECT_EQ(PlayerDailyData().GetCurrentDailyQuest().size(), 4);
    EXPECT_EQ(PlayerDailyData().GetCurrentAchievement().at(0).Descriptor.Condition, 10);
    EXPECT_EQ(PlayerDailyData().OnlineGiftStep, 0);
}

TEST_F(QuestDatabaseTest, TheEditingAidsRewriteTheTables) {
    QuestDatabase& database = DatabaseLoader::QuestDatabase();
    database.Random();
    database.Quest();
    EXPECT_EQ(database.DailyGifts.size(), 30U);
    EXPECT_NE(database.DailyGifts.back().quantity, Quantity::None);
    EXPECT_EQ(database.RandomDailyQuests.back().Reward.amount, 3);
    EXPECT_EQ(database.Achievements.back().Conditions.back().Reward.amount, 2);
}

}  // namespace
}  // namespace quoits

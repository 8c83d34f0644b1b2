/*
 * Checks what the player owns and has achieved: claiming, paying, quests, subscriptions, daily
 * gifts, stars and the events logged for wins. PlayerData holds what lasts and PlayerDailyData
 * what belongs to one day; both are reached through PlayerDataController, which also holds the
 * session with the current level and difficulty. Most tests change this shared state directly and
 * read it back. Two of them restart the game to see what was saved.
 */
#include "data/player_data.h"

#include "core/events.h"
#include "core/messages.h"
#include "data/player_data_controller.h"
#include "foundation/dates.h"
#include "foundation/numbers.h"
#include "game_support/kernel_test.h"

namespace quoits {
namespace {

using PlayerDataController::PlayerDailyData;
using PlayerDataController::PlayerData;
using testing::ElementsAre;
using VarnExtensions::AsInt;

class PlayerDataTest : public KernelTest {
protected:
    // Sets the second argument to true for every test. With spend, a negative amount also counts
    // towards the quests.
    static void Claim(const Product& product, bool spend = false) {
        PlayerData().Claim(product, true, spend);
    }
};

TEST_F(PlayerDataTest, OnlyANewPlayerGetsTheInitialProductsAndUnlockedLevels) {
    AddAsset("Profile0/Database/MyGameSettings.json", R"({"unlockAllLevel": 2})");
    AddAsset("Profile0/Database/TheOstraneInitializedTestData.json",
             R"({"Data": [{"quantity": "Spin", "amount": 4}]})");
    // The assets must be in place before this restart, because a new player is set up from them.
    RestartAfterKill();
    SubjectController::OnNotifyCheckerSubject->Subscribe([] { PlayerData(); });  // As a badge does.
    EXPECT_TRUE(PlayerDataController::IsFinishStage1());

    AddAsset("Profile0/Database/MyGameSettings.json", R"({"unlockAllLevel": 5})");
    Restart();
    // Still 4, not 8: the restart finds a saved player and hands out nothing again. The higher
    // unlockAllLevel likewise leaves the list at two levels.
    EXPECT_EQ(PlayerData().Spin.Value(), 4);
    EXPECT_THAT(PlayerData().LevelProgress.LevelStarList, ElementsAre(3, 3));
}

TEST_F(PlayerDataTest, EachKindIsClaimedIntoAHoldingOfItsOwn) {
    std::vector<NotifyEnum> badges;
    SubjectController::OnNotifyCheckerSubject->Subscribe([&](NotifyEnum kind) { badges.push_back(kind); });
    std::vector<Product> rewards;
    for (int kind = AsInt(Quantity::Gold); kind <= AsInt(Quantity::Medal); ++kind) {
        // The amount differs for each kind, so one that lands in the wrong holding is noticed.
        rewards.emplace_back(static_cast<Quantity>(kind), 10 * kind, /*index=*/2);
    }
    EXPECT_EQ(AsProducts(PlayerData().Claim(rewards, true)), rewards);
    // Of all the kinds claimed, these three raise a badge.
    EXPECT_THAT(badges, ElementsAre(NotifyEnum::Spin, NotifyEnum::SpaceBox, NotifyEnum::GalaxyBox));

    // What follows reads the saved state, not the objects that took the claim.
    Restart();
    for (const Product& reward : rewards) {
        SCOPED_TRACE(EnumName(reward.quantity));
        EXPECT_EQ(PlayerData().GetInventory(reward.quantity, 2), reward.amount);
        // One more than is held makes the whole list of prices too dear.
        EXPECT_FALSE(PlayerData().IsAffordable({reward, reward.CloneAmount(reward.amount + 1)}));
    }
    EXPECT_TRUE(PlayerData().IsAffordable(rewards));
    EXPECT_TRUE(PlayerData().IsAffordable(Quantity::FragmentPlane, 100, -1, 0)) << "the special fragments";
    // Holdings are kept by index: the boxes went to index 2, so index 1 is empty.
    EXPECT_EQ(PlayerData().GetInventory(Quantity::GalaxyBox, 1), 0);
    // A kind that is not held gives -1, which differs from an empty holding.
    EXPECT_EQ(PlayerData().GetInventory(Quantity::Skill, 0), -1);
}

TEST_F(PlayerDataTest, OnlyWhatIsSpentCountsTowardsQuests) {
    Claim({Quantity::Gold, 100}, /*spend=*/true);
    Claim({Quantity::Gold, -30}, /*spend=*/true);
    Claim({Quantity::Gold, -5}, /*spend=*/false);
    Claim({Quantity::Gem, -2}, /*spend=*/true);
    Claim({Quantity::Energy, -1}, /*spend=*/true);
    // 100 - 30 - 5: the last 5 leave the holding too, although they are not counted as spent.
    EXPECT_EQ(PlayerData().Gold.Value(), 65);
    for (const auto* counters : {&PlayerData().AchievementData, &PlayerDailyData().DailyQuestData}) {
        // Neither the gain of 100 nor the 5 taken without spend is included, and both counters get
        // the same 30.
        EXPECT_EQ(counters->Item(AsInt(QuestEnum::SpendGold)), 30);
        EXPECT_EQ(counters->Item(AsInt(QuestEnum::SpendGem)), 2);
    }
}

TEST_F(PlayerDataTest, ActionsGoToTheControllerOfPlayAndAreNeitherHeldNorPaid) {
    std::vector<Product> handed;
    SubjectController::OnProductEvent->Subscribe([&](const Product& product) { handed.push_back(product); });
    const Product hint(ProductAction::AddHint, 0, 1);
    EXPECT_TRUE(PlayerData().ClaimNonPhysicReward(hint));
    // Gold is a holding, so this way of claiming declines it and hands nothing on.
    EXPECT_FALSE(PlayerData().ClaimNonPhysicReward({Quantity::Gold, 1}));
    Claim({ProductAction::AddUndo, 0, 1});
    // AddUndo went through the normal claim, which neither held it nor passed it on. AddHint
    // throws on that same path.
    EXPECT_THAT(handed, ElementsAre(hint));

    EXPECT_THROW(Claim(hint), ArgumentOutOfRangeError);
    EXPECT_EQ(ErrorOf([&] { PlayerData().IsAffordable(hint); }), "not valid RequiredAction");
    EXPECT_FALSE(PlayerData().IsAffordable(Product(Quantity::Skill, -5)));
}

TEST_F(PlayerDataTest, AnUnknownKindIsSkippedAsARewardAndRefusedAsAPrice) {
    // The number matches no kind the claim knows. As a reward it is logged and skipped, so the
    // game goes on; as a price it throws, so nothing is given away for it.
    const Product unknown(static_cast<Quantity>(14), 1);
    Claim(unknown);
    EXPECT_THAT(TakeErrors(), ElementsAre("Not define claim for this reward14"));
    EXPECT_THAT(ErrorOf([&] { PlayerData().IsAffordable(unknown); }), testing::HasSubstr("price.Quantity"));
}

TEST_F(PlayerDataTest, AStageConditionAsksForAStarOnThatStage) {
    PlayerData().LevelProgress.LevelStarList = {1, 0, 2};
    const auto finished = [](int stage) {
        return PlayerData().IsAffordable({ProductCondition::FinishStage, 0, stage});
    };
    // Stages count from 1: the second has no star, and the fourth lies past the end of the list.
    EXPECT_THAT((std::array{finished(1), finished(2), finished(3), finished(4)}),
                ElementsAre(true, false, true, false));
}

TEST_F(PlayerDataTest, ItFollowsItsEnergyAndAnswersAFetch) {
    Claim({Quantity::Energy, 99});
    // 99 is one short of full. The flag follows the energy without being refreshed by a call.
    EXPECT_FALSE(PlayerData().IsEnergyFull);
    Claim({Quantity::Energy, 1});
    EXPECT_TRUE(PlayerData().IsEnergyFull);

    int answers = 0;
    PlayerDataController::EventAggregator().GetEvent<RemoteConfigEventLoaded>().Subscribe([&] { ++answers; });
    // A completed fetch is answered with a RemoteConfigEventLoaded, once.
    PlayerDataController::EventAggregator().Publish(RemoteConfigFetchCompleted{});
    EXPECT_EQ(answers, 1);
}

TEST_F(PlayerDataTest, ASubscriptionGivesOnceADayUntilTheDayItEnds) {
    using namespace PlayerDataController;
    constexpr SubscriptionKey kKey = SubscriptionKey::DailyGem;
    // The entry is the day on which the subscription ends, here tomorrow, so today still counts.
    PlayerData().Subscriptions.SetItem(AsInt(kKey), VarnExtensions::GetEpochDate() + 1);
    EXPECT_TRUE(IsSubscriptionReceivable(kKey));

    PlayerDailyData().SubscriptionChecked.SetItem(AsInt(kKey), true);
    EXPECT_THAT(GetSubscriptionStatus(kKey),
                testing::FieldsAre(kKey, /*taken*/ true, false, /*active*/ true));
    TheClock().SetNow(GetSubscriptionExpiredDate(kKey));
    // On the day of expiry it is no longer active, and yesterday's mark of having taken the gift
    // is gone with that day's data.
    EXPECT_THAT(GetSubscriptionStatus(kKey), testing::FieldsAre(kKey, false, false, false));
}

TEST_F(PlayerDataTest, TheMonthOfDailyGiftsStartsAgainAfterThirty) {
    // After 4 gifts the next has index 4, while the one taken today has index 3. At 30 the count
    // begins again at 0, but not before the day of the thirtieth gift is over.
    for (const auto& [count, takenToday, day] :
         {std::tuple{4, false, 4}, {4, true, 3}, {30, false, 0}, {30, true, 30}}) {
        PlayerData().DailyGiftChecker.Set(count);
        PlayerDailyData().DailyGiftChecked = takenToday;
        EXPECT_EQ(PlayerDataController::RealDailyGiftDay(), day);
    }
}

TEST_F(PlayerDataTest, AWinPassesANewLevelOrRaisesAnOldOnesStars) {
    LevelProgress& progress = PlayerData().LevelProgress;
    ReactiveSessionData& session = PlayerDataController::SessionData();
    const IntReactiveProperty& total = progress.TotalStar();
    EXPECT_TRUE(progress.AddStar());
    // The same level at the same difficulty brings no new star, so the win changes nothing.
    EXPECT_FALSE(progress.AddStar());
    session.Item(SessionDataEnum::CurrentDifficulty).Set(2);
    EXPECT_TRUE(progress.AddStar());
    EXPECT_EQ(session.Item(SessionDataEnum::CurrentStar).Value(), 3);
    session.CurrentLevel().Set(1);
    EXPECT_TRUE(progress.AddStar());

    // Difficulty 2 raised level 0 from one star to three; level 1 was new and got one. The total,
    // fetched before the wins, has followed to 3 + 1 = 4.
    EXPECT_THAT(progress.LevelStarList, ElementsAre(3, 1));
    EXPECT_EQ(total.Value(), 4);
    // Levels 0 and 1 are passed, which opens level 2 and nothing beyond it.
    EXPECT_TRUE(progress.IsUnlocked(2) && !progress.IsUnlocked(3));
    // With 9 the next open level, 2, is indicated. With 2 it would lie past the end, so level 1
    // is.
    EXPECT_TRUE(progress.IsIndicated(2, 9) && !progress.IsIndicated(1, 9) && progress.IsIndicated(1, 2));
}

TEST_F(PlayerDataTest, TheAnalyticsHearOfEachWinAndOfEveryFifthLevel) {
    Wait(0.1);  // For the analytics to start.
    LevelProgress& progress = PlayerData().LevelProgress;
    // Four levels are passed, so the win at index 4 is the fifth.
    progress.LevelStarList = {1, 1, 1, 1};
    PlayerDataController::SessionData().CurrentLevel().Set(4);
    for (const int difficulty : {0, 1, 2}) {
        PlayerDataController::SessionData().Item(SessionDataEnum::CurrentDifficulty).Set(difficulty);
        progress.AddStar();
    }
    // The first win logs level 5, counted from one, and the mark for a fifth level. The wins at
    // higher difficulties log 4, the index itself.
    for (const char* event : {R"("campaign_easy","level":5)", "hit_level_5", R"("campaign_normal","level":4)",
                              R"("campaign_hard","level":4)"}) {
        EXPECT_THAT(TheDisk().Content("events.jsonl"), testing::HasSubstr(event));
    }
}

}  // namespace
}  // namespace quoits

/*
 * Checks what the shop sells and on what terms: stock that refills by period, exchanges paid from
 * the player's currencies, and items earned by watching ads. Purchases and ad counters live in the
 * player's records, so moving the clock and calling OnNewDay is what refills them. Events report
 * stock changes and hand out actions, and lookup or payment failures show up as reported errors.
 */
#include "data/shop_database.h"

#include "core/base_game_root.h"
#include "core/events.h"
#include "core/messages.h"
#include "data/database_loader.h"
#include "data/player_data_controller.h"
#include "engine/reflect/describe.h"
#include "game_support/kernel_test.h"

namespace quoits {
namespace {

using namespace std::chrono_literals;
using PlayerDataController::PlayerData;
using testing::ElementsAre;
using ShopDatabaseTest = KernelTest;

// The smallest game root an ad item can ask about its condition. It accepts None and refuses all
// others, and ignores the events it is sent.
struct GameWithSpareTower final : BaseGameRoot {
    bool AdsConditionValid(CustomAdsCondition condition) const override {
        return condition == CustomAdsCondition::None;
    }
    void OnGameActionEventHandler(GameActionEvent) override {}
    void OnProductActionHandler(ProductAction, int, int) override {}
};
// Registers the type, so that the scene text below can create it by name.
QUOITS_TYPE(GameWithSpareTower, BaseGameRoot);

TEST_F(ShopDatabaseTest, EachStockIsFilledAgainWithItsOwnPeriod) {
    std::vector<IapShopItem> items;
    for (const StockType type : {StockType::None, StockType::Daily, StockType::Weekly, StockType::LifeTime}) {
        items.push_back({.storeProductKey = StoreProductKey::Deal1, .stockType = type, .stock = 3});
    }
    // Moves the clock, lets the periods roll over, and returns one mark for each item in the order
    // None, Daily, Weekly, LifeTime.
    const auto inStockAfter = [&](std::chrono::hours time) {
        TheClock().SetNow(TheClock().Now() + time);
        PlayerDataController::OnNewDay();
        std::string marks;
        for (const IapShopItem& item : items)
            marks += PlayerDataController::IsShopPriceStockOn(item) ? '+' : '-';
        return marks;
    };
    int changes = 0;
    PlayerDataController::EventAggregator().GetEvent<OnShopPriceStockChangedEvent>().Subscribe(
        [&] { ++changes; });

    for (const IapShopItem& item : items) PlayerDataController::FillShopPriceStock(item, 2);
    // Four items are filled but three changes announced, because an item without a stock type has
    // nothing to count.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(inStockAfter(0h), "++++");
    // The third purchase, 2 + 1, uses up the stock of 3.
    for (const IapShopItem& item : items) PlayerDataController::FillShopPriceStock(item, 1);
    EXPECT_EQ(inStockAfter(0h), "+---");
    EXPECT_EQ(inStockAfter(24h), "++--");
    // Seven days have passed in all, so a new week has begun whatever the weekday was. Lifetime
    // stock never comes back.
    EXPECT_EQ(inStockAfter(6 * 24h), "+++-");
}

TEST_F(ShopDatabaseTest, StockTypesWithoutAPeriodCannotBeCounted) {
    const IapShopItem custom{.stockType = StockType::Custom, .stock = 1};
    const IapShopItem subscription{.stockType = StockType::Subscription};
    // The two questions differ for a custom stock: the controller answers no, while the item
    // itself throws.
    EXPECT_FALSE(PlayerDataController::IsShopPriceStockOn(custom));
    EXPECT_THROW(custom.IsInStock(), ArgumentOutOfRangeError);
    EXPECT_EQ(ErrorOf([&] { PlayerDataController::IsShopPriceStockOn(subscription); }), "not defined");
    EXPECT_THROW(PlayerDataController::FillShopPriceStock(subscription, 1), ArgumentOutOfRangeError);
}

TEST_F(ShopDatabaseTest, OnlyAMissingShopItemIsReported) {
    const ShopDatabase& shop = DatabaseLoader::ShopDatabase();
    // A missing store product is an error. A missing ad item or exchange is an ordinary answer,
    // null or empty, and leaves no report.
    EXPECT_EQ(shop.GetItem(StoreProductKey::Deal2), nullptr);
    EXPECT_EQ(shop.GetItem(AdsItemKey::Spin), nullptr);
    EXPECT_FALSE(shop.GetTrade(ExchangeItemKey::ByGoldSpin, 0, 0));
    EXPECT_THAT(TakeErrors(), ElementsAre("not foundDeal2"));
}

TEST_F(ShopDatabaseTest, AnExchangePaysAndGrantsTheAmountsOfItsStep) {
    // Looks the trade up anew for each attempt. The last argument, 1, picks the second step, which
    // costs 45 gems for 5 spins.
    const auto fiveSpins = [] {
        return DatabaseLoader::ShopDatabase().GetTrade(ExchangeItemKey::ByGemSpin, 0, 1).value();
    };
    Wait(0.1);  // For the analytics to start.
    PlayerData().Diamond.Set(50);
    EXPECT_TRUE(fiveSpins().SpendAndClaim());
    // After the first exchange 50 - 45 = 5 gems are left, so the second is refused and must change
    // neither balance.
    EXPECT_FALSE(fiveSpins().SpendAndClaim());
    EXPECT_THAT(TakeErrors(), ElementsAre("It's not affordable to claimed"));
    EXPECT_EQ(PlayerData().Diamond.Value(), 5);
    EXPECT_EQ(PlayerData().Spin.Value(), 5);
    EXPECT_THAT(TheDisk().Content("events.jsonl"),
                testing::HasSubstr(R"({"item_name":"Spin_0","value":45,"virtual_currency_name":"gem"})"));
}

TEST_F(ShopDatabaseTest, ATradeNamesJustThePricesThatCannotBePaid) {
    // Having exactly the price is enough, so the gold is not listed. The player has no gem, so
    // that price is.
    PlayerData().Gold.Set(10);
    const Product gems(Quantity::Gem, 1);
    const Trade trade({{Quantity::Gold, 10}, gems}, Product(Quantity::Spin, 1));
    EXPECT_THAT(trade.NotEnough(), ElementsAre(gems));
    // Price can answer for a single price only. With two it returns nothing and reports it.
    EXPECT_FALSE(trade.Price());
    EXPECT_THAT(TakeErrors(), ElementsAre("This trade contains more than one price"));
}

TEST_F(ShopDatabaseTest, UpdatingTheListGivesEveryKeyADescriptor) {
    // The list begins with the same key twice and nearly all others absent, so the update has to
    // report the duplicate and fill the gaps.
    ShopDatabase shop{
        .storeProductDescriptors = {{.key = StoreProductKey::Deal1}, {.key = StoreProductKey::Deal1}}};
    shop.UpdateList();
    EXPECT_THAT(TakeErrors(), ElementsAre("Duplicate Deal1"));
    EXPECT_EQ(shop.storeProductDescriptors.size(), 47U);
    EXPECT_TRUE(std::ranges::is_sorted(shop.storeProductDescriptors, {}, &StoreProductDescriptor::key));
}

TEST_F(ShopDatabaseTest, AnAdItemGoesFromWatchingThroughWaitingAndReceivingToCompleted) {
    using enum AdsRewardItemState;
    // The state depends on a condition that the running game judges, so a game root must exist
    // before the first GetState.
    LoadScene(R"([{"name": "Game", "components": {"GameWithSpareTower": {}}}])");
    ShopDatabase shop{
        .adsItems = {
            {.key = AdsItemKey::SpaceBox2, .countDownType = AdsItemCountDownType::Daily, .timesToClaim = 2}}};
    AdsItem& item = shop.adsItems.front();
    const int key = static_cast<int>(item.key);
    const auto state = [&] { return item.GetState(CustomAdsCondition::None); };
    EXPECT_EQ(state(), ReadyToWatchAds);
    EXPECT_EQ(item.GetState(CustomAdsCondition::MoreTubeAdded), CustomConditionNotValid);

    // A next time that is still ahead, even by one second, holds the item back.
    item.SetNextAdTime(TheClock().Now() + 1s);
    EXPECT_EQ(state(), WaitingForTimeCondition);
    // Two ads watched meet timesToClaim, so the reward can be received although the wait is not
    // over.
    item.AdsRewardCounter().SetItem(key, 2);
    EXPECT_TRUE(shop.IsAnySpaceBoxReceivable() && !shop.IsAnyGalaxyBoxReceivable());
    // Once the reward is taken, a daily item is done.
    item.AdsRewardTaken().SetItem(key, 1);
    EXPECT_EQ(state(), Completed);

    // An unlimited item can be watched again after its reward was taken.
    item.countDownType = AdsItemCountDownType::Unlimited;
    item.AdsRewardTaken().SetItem(key, 1);
    EXPECT_EQ(state(), ReadyToWatchAds);
}

TEST_F(ShopDatabaseTest, AnAdItemKeepsItsWaitInTicksFromTheYearOne) {
    const AdsItem item{.key = AdsItemKey::MoreUndo};
    // An item that was never watched has a time in the past, so it does not begin by waiting.
    EXPECT_LT(item.NextAdTime(), TheClock().Now());
    const DateTime time = std::chrono::local_days(2000y / 1 / 1) + 1us;
    item.SetNextAdTime(time);
    // A tick is 100 nanoseconds. 1 January 2000 is 730119 days after 1 January of the year 1, or
    // 630,822,816,000,000,000 ticks, and the extra microsecond adds 10.
    EXPECT_EQ(PlayerData().AdsTimeTick.Item(15), 630'822'816'000'000'010);
    EXPECT_EQ(item.NextAdTime(), time);
    EXPECT_THROW(AdsItem{.countDownType = AdsItemCountDownType::Weekly}.NextAdTime(),
                 ArgumentOutOfRangeError);
}

TEST_F(ShopDatabaseTest, AnAdItemHandsOverItsActionsAndReturnsTheRest) {
    std::vector<Product> handed;
    SubjectController::OnProductEvent->Subscribe([&](const Product& product) { handed.push_back(product); });
    // A copy, so the changes below do not reach the shared database.
    AdsItem item = *DatabaseLoader::ShopDatabase().GetItem(AdsItemKey::MoreUndo);
    item.products.emplace_back(Quantity::Gem, 7, 0, /*parameter=*/1);
    EXPECT_THAT(item.TakeReward(), ElementsAre(Product(Quantity::Gem, 7)));
    // With a random pick, the gem that was added with parameter 1 is drawn. The undo action is not
    // handed over again, which is why `handed` ends with one entry for two calls.
    item.takeRandom = true;
    EXPECT_THAT(item.TakeReward(), ElementsAre(Product(Quantity::Gem, 7)));
    EXPECT_THAT(handed, ElementsAre(Product(ProductAction::AddUndo, 0, 5)));
}

}  // namespace
}  // namespace quoits

/*
 * Plays the running game to check that rewarded ads and the daily gift pay what they should, once,
 * and that the gains outlast a relaunch or a kill. The fixture launches a level and waits until an
 * ad is ready. A test then watches ads through the game's buttons, or loads a small scene of its
 * own and reports a watched ad straight to the item view. Several tests first change the shop
 * catalogue through the reference CatalogueItem returns, and the outcome is read from the game
 * state, the gem balance and the labels.
 */
#include "data/database_loader.h"
#include "data/player_data_controller.h"
#include "data/shop_database.h"
#include "economy/ads_item_view.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game_support/game_test.h"

namespace quoits {
namespace {

using namespace std::chrono_literals;

class EconomyInPlayTest : public GameTest {
protected:
    /// Long enough for an ad to load and to be noticed.
    static constexpr double kAdLoads = 12;

    EconomyInPlayTest() {
        LaunchAt(4, Towers{{1, 2, 1, 2}, {2, 1, 2, 1}, {}, {}});
        Wait(kAdLoads);
    }

    // Earns the reward with the default time; a shorter one closes the ad early. An ad must
    // already have loaded, so a second call needs another Wait(kAdLoads) first. The ASSERT leaves
    // just this helper when no ad opens, and the calling test goes on.
    void WatchAd(std::string_view button, double seconds = 5.2) {
        Tap(button);
        ASSERT_EQ(State().ad, "rewarded");
        Wait(seconds);
        Press("btn_ad_close");
    }

    // Gives the catalogue's own entry, not a copy, so a test can change what the game offers. The
    // key must be in the catalogue, since the result of the search is dereferenced at once.
    static AdsItem& CatalogueItem(AdsItemKey key) {
        return *std::ranges::find(DatabaseLoader::ShopDatabase().adsItems, key, &AdsItem::key);
    }

    static int Gems() { return PlayerDataController::PlayerData().Diamond.Value(); }
};

TEST_F(EconomyInPlayTest, EachBoosterIsEarnedOnceByOneAdAndKept) {
    EXPECT_FALSE(IsShown("btn_ad_MoreUndo") || IsShown("btn_ad_MoreHint"));
    // Five moves taken back use up the undos, which is what brings up the button offering more of
    // them.
    for (int i = 0; i < 5; ++i) {
        Move(0, 2);
        Press("btn_Undo");
    }
    WatchAd("btn_ad_MoreUndo");
    EXPECT_EQ(State().undos, 5);

    Move(0, 2);
    Press("btn_Hint");
    Move(1, 2);
    // The ad watched before is spent, so the next one needs its loading time again.
    Wait(kAdLoads);
    WatchAd("btn_ad_MoreHint");
    Wait(kAdLoads);
    WatchAd("btn_ad_MoreTube");
    EXPECT_FALSE(IsShown("btn_ad_MoreUndo") || IsShown("btn_ad_MoreHint") || IsShown("btn_ad_MoreTube"));

    RelaunchAfterKill();
    const GameState state = State();
    // The kill must lose nothing: 5 undos and 1 hint are left, and the 4 towers of the launch have
    // become 5 with the spare one.
    EXPECT_EQ(std::tuple(state.undos, state.hints, state.towers.size()), std::tuple(5, 1, 5));
    EXPECT_FALSE(IsShown("btn_ad_MoreTube"));
}

TEST_F(EconomyInPlayTest, AdLeftEarlyEarnsNothingAndOneEarnedOutlivesTheWindow) {
    // Adds 3 gems to what the item already gives, so that the balance shows how often it was paid:
    // a second payment would make it 6.
    CatalogueItem(AdsItemKey::MoreTube).products.emplace_back(Quantity::Gem, 3, 0, 1);
    WatchAd("btn_ad_MoreTube", 2);
    EXPECT_FALSE(State().spare);

    Wait(kAdLoads);
    Tap("btn_ad_MoreTube");
    // Longer than the 5.2 seconds that earn a reward elsewhere, but the ad is not closed before
    // the relaunch.
    Wait(6);
    Relaunch();
    EXPECT_TRUE(State().spare);
    EXPECT_EQ(Gems(), 3);
}

TEST_F(EconomyInPlayTest, AdPaysThoughTheStoredCountIsNegative) {
    // One ad cannot lift a count this low to an ordinary target, so the payout must not depend on
    // reaching one.
    CatalogueItem(AdsItemKey::MoreTube).AdsRewardCounter().DefaultValue = -1000;
    WatchAd("btn_ad_MoreTube");
    EXPECT_TRUE(State().spare);
}

TEST_F(EconomyInPlayTest, ButtonIsDisabledWithoutAnAd) {
    EXPECT_TRUE(Get<Button>("btn_ad_MoreTube").interactable);
    AddAsset("services.json", R"({"ads": {"rewarded": false}})");
    Relaunch();
    // Waits as long as an ad takes to load, so that the button is not disabled merely because
    // loading is still under way.
    Wait(kAdLoads);
    EXPECT_FALSE(Get<Button>("btn_ad_MoreTube").interactable);
}

TEST_F(EconomyInPlayTest, ItemCountsItsAdsWaitsAndIsTakenByHand) {
    CatalogueItem(AdsItemKey::MoreHint) = {.key = AdsItemKey::MoreHint,
                                           .countDownType = AdsItemCountDownType::Daily,
                                           .timesToClaim = 2,
                                           .products = {ProductWithParameter(Quantity::Gem, 7, 0, 1, 0, 0)},
                                           .adsTimeGap = 60};
    LoadScene(R"([{"name": "Item", "rect": {}, "components": {
        "Button": {}, "StyledLabel": {}, "BindingToStringTextChange": {},
        "AdsItemView": {"key": "MoreHint", "watchAdsButton": ".", "autoTakeReward": false, "btnTakeReward": "Take",
                        "progressText": ".", "stateBindings": ["State"], "countDownView": "Wait"}},
        "children": [
            {"name": "Take", "components": {"Button": {}}},
            {"name": "State", "rect": {}, "components": {"StyledLabel": {}, "IndexBindingTextChange": {}}},
            {"name": "Wait", "rect": {}, "components": {"StyledLabel": {}, "CountDownView": {"Txt": "."}}},
            {"name": "Badge", "components": {"NotifyChecker": {"adsRewardNotifies": [".."]}}}]}])");
    auto& item = Get<AdsItemView>("Item");
    // Joins four things into one line: the progress, the state index, the countdown, and "!" or
    // "-" for the badge. The child numbers follow the order in the scene: 1 is State, 2 is Wait, 3
    // is Badge.
    const auto shown = [&] {
        const auto textOf = [&](int child) {
            return item.GetTransform().Child(child).GetComponent<StyledLabel>()->text;
        };
        return fmt::format("{} {} {} {}", Get<StyledLabel>("Item").text, textOf(1), textOf(2),
                           item.GetTransform().Child(3).Object().IsActive() ? "!" : "-");
    };

    item.OnRewarded();
    // One of two ads is counted, and the gap of 60 seconds starts to run; state 2 stands while it
    // does.
    EXPECT_EQ(shown(), "1/2 2 00:01:00 -");
    Wait(61);
    // The first 14 characters leave out the badge; state 0 is back now that the gap is over.
    EXPECT_EQ(shown().substr(0, 14), "1/2 0 00:00:00");
    item.OnRewarded();
    // The second ad completes the count, so no new gap starts, the state turns to 1 and the badge
    // lights up. Nothing is paid yet, because autoTakeReward is false.
    EXPECT_EQ(shown(), "2/2 1 00:00:00 !");

    item.btnTakeReward->Click();
    // The second click must find nothing left to take: the balance stays at 7 instead of 14, and
    // the count is back at 0.
    item.btnTakeReward->Click();
    EXPECT_EQ(Gems(), 7);
    EXPECT_EQ(State().dialog, "DialogReward");
    EXPECT_EQ(shown(), "0/2 3 00:00:00 -");
}

// Its counter starts where it asks to be, so it would be taken again and again at every refresh.
TEST_F(EconomyInPlayTest, AnItemThatAsksForNoAdsIsTakenOnlyForAWatchedOne) {
    CatalogueItem(AdsItemKey::MoreHint) = {.key = AdsItemKey::MoreHint,
                                           .countDownType = AdsItemCountDownType::Daily,
                                           .timesToClaim = 0,
                                           .maxInDay = 3,
                                           .products = {ProductWithParameter(Quantity::Gem, 7, 0, 1, 0, 0)}};
    LoadScene(R"([{"name": "Item", "rect": {}, "components": {
        "Button": {}, "AdsItemView": {"key": "MoreHint", "watchAdsButton": "."}}}])");
    // Gives the view time to refresh, which must not pay anything by itself.
    Frames(2);
    EXPECT_EQ(Gems(), 0);
    // This scene does not set autoTakeReward, and the reward arrives without a button to take it.
    Get<AdsItemView>("Item").OnRewarded();
    EXPECT_EQ(Gems(), 7);
}

TEST_F(EconomyInPlayTest, ItemGrantsAllItsProducts) {
    std::vector<ProductWithParameter>& products = CatalogueItem(AdsItemKey::MoreTube).products;
    products.emplace_back(Quantity::Gem, 3, 0, 1, 0, 0);
    products.emplace_back(Quantity::Gem, 4, 0, 1, 0, 0);
    WatchAd("btn_ad_MoreTube");
    EXPECT_TRUE(State().spare);
    // 3 + 4 gems; granting just the first or the last of the added products would give 3 or 4.
    EXPECT_EQ(Gems(), 7);
}

TEST_F(EconomyInPlayTest, DailyGiftIsGivenOnceADayAcrossKillsAndDoubleTaps) {
    EXPECT_TRUE(IsShown("Gift badge"));
    Press("btn_Pause");
    Press("btn_DailyGift");
    // Taking the gift hides its button, so it is switched on again by hand to let a second click
    // through, as a quick double tap would.
    Get<Button>("btn_DailyGift").SetActive(true);
    Get<Button>("btn_DailyGift").Click();
    EXPECT_EQ(State().dialog, "DialogReward");
    EXPECT_FALSE(IsShown("Gift badge"));
    Press("btn_collect");
    Press("btn_Resume");
    EXPECT_FALSE(State().paused);

    RelaunchAfterKill();
    Press("btn_Pause");
    EXPECT_FALSE(IsShown("btn_DailyGift") || IsShown("Gift badge"));
    // A single gift is 30 gems; had the second click counted, this would be 60.
    EXPECT_EQ(Gems(), 30);
    Press("btn_Resume");

    // A day later the gift is due again, and the wait gives the badge time to notice the new date.
    TheClock().SetNow(TheClock().Now() + 24h);
    Wait(5);
    EXPECT_TRUE(IsShown("Gift badge"));
    Press("btn_Pause");
    Press("btn_DailyGift");
    EXPECT_EQ(Gems(), 60);
}

}  // namespace
}  // namespace quoits

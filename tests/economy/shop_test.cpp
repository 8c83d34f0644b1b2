/*
 * Checks buying and what the shop shows for it: purchases with and without dialogs, packs,
 * previews, daily subscription rewards, list cells and timed events. The fixture records success
 * and failure events in one string, so a test can compare both the balances and the number of
 * events. Popups are opened through the shell, given a second to appear, and read through the
 * reward views below a named object. Player data, the catalogue and the clock are shared with the
 * code under test, so tests set the balances and dates they depend on.
 */
#include "core/messages.h"
#include "data/database_loader.h"
#include "data/player_data_controller.h"
#include "economy/purchases.h"
#include "economy/shop_views.h"
#include "economy/timed_events.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/dates.h"
#include "game_support/shell_test.h"
#include "ui/dialog_controller.h"
#include "ui/popup_displayer.h"
#include "ui/subscriptions.h"

namespace quoits {
namespace {

using namespace PlayerDataController;
using testing::ElementsAre;
using testing::HasSubstr;

class ShopTest : public ShellTest {
protected:
    // Both handlers write to this fixture's string through the captured this, so the fixture must
    // still exist whenever such an event is raised.
    ShopTest() {
        BaseView::OnEvent<BuySuccessEvent>().Subscribe([this] { events += "success "; });
        BaseView::OnEvent<BuyFailedEvent>().Subscribe([this] { events += "failure "; });
    }

    static std::vector<IapShopItem> StarterPack() {
        return {DatabaseLoader::ShopDatabase().RequireItem(StoreProductKey::Pack2Starter)};
    }

    // Lists the amounts in the order in which the reward views are found below the object, so the
    // comparisons check the order as well as the numbers.
    static std::vector<std::string> AmountsUnder(std::string_view name) {
        std::vector<std::string> amounts;
        for (const Ref<RewardView>& view : Object(name).GetComponentsInChildren<RewardView>()) {
            amounts.push_back(view->TxtAmount->text);
        }
        return amounts;
    }

    const Product gold{Quantity::Gold, 100};
    const Product spin{Quantity::Spin, 2};
    // Names of the raised events, in order and each followed by a space; an event raised twice
    // therefore shows as a doubled word.
    std::string events;
};

TEST_F(ShopTest, PurchaseGrantsItsProductsOnceWhateverShowsThem) {
    const std::vector<Product> price{Product(Quantity::Gem, 10)};
    const std::vector<std::vector<Product>> baskets{{gold}, {gold, spin}, {spin, gold}};
    // Three baskets bought in five ways make fifteen purchases. The balances are set anew before
    // each, so that no purchase can hide behind what an earlier one granted.
    for (const std::vector<Product>& basket : baskets) {
        const Action ways[] = {
            [&] { TryToBuyWithDialog(price, basket, true); },
            [&] { TryToBuyWithDialog(price, basket, false); },
            [&] { TryToBuyWithoutDialog(price, basket); },
            [&] { CompleteStorePurchase(StarterPack(), basket, PurchaseDialog::AddCurrency); },
            [&] { CompleteStorePurchase(StarterPack(), basket, PurchaseDialog::Reward); },
        };
        for (const Action& buy : ways) {
            // Exactly the price of 10 gems, so having just enough must be enough.
            PlayerData().Diamond.Set(10);
            PlayerData().Gold.Set(0);
            PlayerData().Spin.Set(0);
            buy();
            Wait(3);
            EXPECT_EQ(PlayerData().Gold.Value(), 100);
            // Spins are in the baskets of two products alone, in either order; a spin granted for
            // the basket of gold would show here.
            EXPECT_EQ(PlayerData().Spin.Value(), basket.size() == 2 ? 2 : 0);
            // Takes the record and empties it in one step, so the next purchase starts with none.
            EXPECT_EQ(std::exchange(events, ""), "success ");
        }
    }
    // The last purchase was the basket {spin, gold} with the reward dialog, so 2 stands before
    // 100; views left from earlier purchases would add to the list.
    EXPECT_THAT(AmountsUnder("Rewards"), ElementsAre("2", "100"));
}

TEST_F(ShopTest, NothingIsGrantedWithoutPayment) {
    // The player holds no medal, so this ends in a toast. It is read before the other attempts,
    // which could replace it.
    TryToBuyWithDialog(std::vector{Product(Quantity::Medal, 1)}, {gold}, false);
    EXPECT_EQ(Get<StyledLabel>("Toast").text, "Not enough ticket");
    // A store item cannot be paid for from the player's balances, so passing one as the price is
    // refused with a logged error.
    TryToBuyWithDialog(StarterPack(), {gold}, false);
    TryToBuyWithoutDialog(std::vector{StarterPack().front().Price()}, {gold});
    // A store purchase that returns no products counts as invalid and is logged, not completed
    // with nothing.
    CompleteStorePurchase(StarterPack(), {}, PurchaseDialog::None);
    Wait(3);

    EXPECT_EQ(PlayerData().Gold.Value(), 0);
    // The four attempts together raise a single failure event and no success.
    EXPECT_EQ(events, "failure ");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("iap should use"), "Not valid return products of IAP"));
    EXPECT_EQ(StarterPack().front().GetPriceText(), "Pack2Starter");
}

TEST_F(ShopTest, PackClosesByItsButtonOrWhenBoughtAndThenIsOutOfStock) {
    LoadScene(
        R"([{"name": "Offer", "components": {"EnableWithShopPriceStock": {"StoreProductKey": "Pack2Starter"}}}])");
    // Shows the pack afresh, so it can be called again after the popup has been closed; the second
    // it waits lets the popup finish appearing.
    const auto open = [this] {
        Shell().ShowPopup<ShopItemManagerPopup>(0, false)->Show(StoreProductKey::Pack2Starter);
        Wait(1);
    };
    open();
    EXPECT_THAT(AmountsUnder("Packs"), ElementsAre("200", "10000"));
    EXPECT_EQ(Get<RewardView>("Second").OtherText->text, "GOLD");
    Tap("No thanks");
    Wait(1);
    EXPECT_FALSE(IsOn("Packs"));

    open();
    // Declining has not used up the stock, so the offer is still on.
    EXPECT_TRUE(IsOn("Offer"));
    // The granted product differs from the pack's contents; what takes the pack out of stock is
    // the purchased item, not the basket.
    CompleteStorePurchase(StarterPack(), {gold}, PurchaseDialog::None);
    Wait(1);
    EXPECT_FALSE(IsOn("Packs") || IsOn("Offer"));
}

TEST_F(ShopTest, PreviewListsTheProductsAndEachExplainsItself) {
    Shell().ShowPopup<PreviewShopItemPopup>(0, false)->Show(StoreProductKey::Gem1);
    Wait(1);
    EXPECT_EQ(Get<StyledLabel>("Contents").text, "A handful of gems");
    EXPECT_THAT(AmountsUnder("Contents"), ElementsAre("100"));

    Tap("Reward view");
    EXPECT_THAT(Get<StyledLabel>("Preview").text, HasSubstr("Gems"));
    auto& sample = Get<RewardView>("Sample");
    EXPECT_EQ(sample.Image->sprite->ToText(), "art/rewards/gem.svg");
    EXPECT_FALSE(sample.FragmentIcon->IsActive());
    // Replaces the gem in a view that is already shown, so the fragment icon, off for the gem,
    // must be switched on.
    sample.SetData(Product(Quantity::FragmentSupport, 4), false);
    sample.LoadInventory();
    EXPECT_TRUE(sample.FragmentIcon->IsActive());
    // LoadInventory puts the amount the player owns in place of the amount offered: 0 fragments,
    // not the 4 just set.
    EXPECT_EQ(sample.TxtAmount->text, "0");
}

TEST_F(ShopTest, SubscriptionRewardIsGivenOnceADay) {
    // The stored number is a day, so today + 3 leaves the subscription running for the whole test.
    PlayerData().Subscriptions.SetItem(0, VarnExtensions::GetEpochDate() + 3);
    SceneObject::Create("Displayer").AddComponent<PopupDisplayer>().Check(SubscriptionKey::DailyGem);
    Wait(1);
    EXPECT_THAT(AmountsUnder("Gems"), ElementsAre("50"));
    EXPECT_FALSE(IsOn("Taken"));
    // The second tap must not pay again; the balance stays at 50 and does not reach 100.
    for (int i = 0; i < 2; ++i) {
        Tap("Take gems");
        Wait(3);
    }
    EXPECT_EQ(PlayerData().Diamond.Value(), 50);
    EXPECT_TRUE(IsOn("Taken"));
    Tap("Leave");
    Wait(1);
    // With today's reward taken, asking for the popup must open nothing, and the kill below must
    // not make the reward due again.
    Get<SubcriptionRewardManagerPopup>("Subscriptions").CheckShow(SubscriptionKey::DailyGem);
    EXPECT_FALSE(Shell().IsAnyPopupOrDialogShow());

    RestartAfterKill();
    EXPECT_FALSE(IsSubscriptionReceivable(SubscriptionKey::DailyGem));
    EXPECT_EQ(PlayerData().Diamond.Value(), 50);
}

TEST_F(ShopTest, ListCellDrivesItsBindings) {
    LoadScene(R"([{"name": "Cell", "rect": {}, "components": {"StyledLabel": {}, "IndexBindingTextChange": {},
        "GenericShopSelectItem": {"StarBindings": ["."], "IsUnlockedBindings": ["Lock"]}},
        "children": [{"name": "Lock", "components": {"ToggleBindingSetActive": {"reverse": true}}}]}])");
    auto& cell = Get<GenericShopSelectItem>("Cell");
    cell.Star.Set(2);
    cell.IsUnlocked.Set(true);
    // Nothing here sets MaxLevel; its 30 comes from the cell itself.
    EXPECT_EQ(cell.MaxLevel.Value(), 30);
    EXPECT_EQ(Get<StyledLabel>("Cell").text, "2");
    // The binding of Lock is reversed, so unlocking the cell switches the object off.
    EXPECT_FALSE(IsOn("Lock"));
}

TEST_F(ShopTest, TimedEventRunsUntilItsLastDayIsOver) {
    const int today = VarnExtensions::GetEpochDate();
    EventPlayerData event(EventEnum::FatherDay, today);
    EXPECT_EQ(event.GetState(), EventState::NotAvailable);

    // The event starts today and lasts one day; without this configuration it was not available.
    event._configEvent = RemoteConfigEvent::FromSerialized(fmt::format("0,{},1", today));
    event._eventDescriptor = {EventEnum::FatherDay, {{StoreProductKey::Gem1, 2}}};
    // Called once the descriptor is in place, so that there is a stock entry for its one product,
    // which at(0) reaches.
    event.Clear();
    EXPECT_FALSE(event.IsFinish(0));
    // The descriptor asks for 2 of the product, so a count of 2 finishes entry 0. The event stays
    // active all the same, as its state follows the dates.
    event.ShopKeyPriceStocks.at(0).Quantity = 2;
    EXPECT_TRUE(event.IsFinish(0));
    EXPECT_EQ(event.GetState(), EventState::Active);
    TheClock().SetNow(TheClock().Now() + std::chrono::days(1));
    EXPECT_EQ(event.GetState(), EventState::Expired);
}

}  // namespace
}  // namespace quoits

/*
 * Trades prices for products, either from the player's holdings or through the store. The TryToBuy
 * functions only pick a dialog and pass on to a Buy overload: plain prices are settled at once
 * through a Trade, while shop items go to the Purchaser with CompleteStorePurchase as the
 * callback. Products are claimed first, then shown, then announced, so listeners to a success find
 * the player's data already changed.
 */
#include "economy/purchases.h"

#include "core/messages.h"
#include "data/player_data_controller.h"
#include "engine/reflect/describe.h"
#include "foundation/ui_debug_log.h"
#include "ui/dialog_controller.h"

namespace quoits {

QUOITS_TYPE(Purchaser, SingletonBehaviour);

void Purchaser::Buy(StoreProductKey /*key*/, const Action& /*action*/) const {
    UIDebugLog::Log("Buy(ShopItemKey ShopItemKey, Action action)");
}

std::string IapShopItem::GetPriceText() const {
    return ServiceManager::GetService<Purchaser>()->GetPriceText(storeProductKey);
}

namespace PlayerDataController {
namespace {

PurchaseDialog DialogFor(bool useAddCurrency) {
    return useAddCurrency ? PurchaseDialog::AddCurrency : PurchaseDialog::Reward;
}

std::vector<Product> PricesOf(const std::vector<IapShopItem>& items) {
    std::vector<Product> prices;
    prices.reserve(items.size());
    for (const IapShopItem& item : items) prices.push_back(item.Price());
    return prices;
}

// Works on products that are already claimed. With AddCurrency and a list that starts with a
// currency, that entry is shown and the rest left out; otherwise the full list is shown.
void ShowGranted(const std::vector<ClaimedProduct>& granted, PurchaseDialog dialog) {
    if (dialog == PurchaseDialog::None) return;
    if (dialog == PurchaseDialog::AddCurrency && !granted.empty() && granted.front().IsCurrency()) {
        // A currency by itself is taken back and counted in.
        DialogController()->ShowReward(std::vector{granted.front()}, false);
    } else {
        DialogController()->ShowReward(granted, false);
    }
}

void Buy(const Trade& trade, PurchaseDialog dialog) {
    if (trade.IsAffordable()) {
        // value() relies on the IsAffordable check just above, so nothing may spend between the
        // two.
        const std::vector<ClaimedProduct> granted = trade.SpendAndClaim().value();
        ShowGranted(granted, dialog);
        // The event carries what was granted, not the list that was asked for.
        EventAggregator().Publish(BuySuccessEvent{trade.Prices, AsProducts(granted)});
    } else if (trade.NotEnough().front().quantity == Quantity::IapBuying) {
        // A price in store money cannot be settled by a Trade; the attempt is logged and ends here
        // without an event.
        Log::Error("iap should use TryToBuyWithDialog<T>(IList<IapShopItem>");
    } else {
        // Shown whatever `dialog` is, since PurchaseDialog::None hides only the reward. front()
        // relies on a failed trade lacking at least one price.
        DialogController()->ShowNotEnough(trade.NotEnough().front());
        EventAggregator().Publish(BuyFailedEvent{trade.Prices, trade.Products});
    }
}

/// No holding pays for a shop item, so only a purchase of none stays out of the store.
void Buy(const std::vector<IapShopItem>& items, const std::vector<Product>& products, PurchaseDialog dialog) {
    if (items.empty()) return Buy(Trade(PricesOf(items), products), dialog);
    // Only the first item is put to the store. The callback copies both lists, because it may run
    // after this call has returned and the caller's lists are gone.
    ServiceManager::GetService<Purchaser>()->Buy(items.front().storeProductKey,
                                                 [=] { CompleteStorePurchase(items, products, dialog); });
}

}  // namespace

void TryToBuyWithDialog(const std::vector<Product>& prices, const std::vector<Product>& products,
                        bool useAddCurrency) {
    Buy(Trade(prices, products), DialogFor(useAddCurrency));
}

void TryToBuyWithDialog(const std::vector<IapShopItem>& shopPrices, const std::vector<Product>& products,
                        bool useAddCurrency) {
    Buy(shopPrices, products, DialogFor(useAddCurrency));
}

void TryToBuyWithoutDialog(const std::vector<Product>& prices, const std::vector<Product>& products,
                           bool /*useAddCurrency*/) {
    Buy(Trade(prices, products), PurchaseDialog::None);
}

void TryToBuyWithoutDialog(const std::vector<IapShopItem>& iapShopItems, const std::vector<Product>& products,
                           bool /*useAddCurrency*/) {
    Buy(iapShopItems, products, PurchaseDialog::None);
}

void CompleteStorePurchase(const std::vector<IapShopItem>& items, const std::vector<Product>& products,
                           PurchaseDialog dialog) {
    const IapShopItem& item = At(items, 0);
    // Done before the products are checked, so the stock stays filled even when the list is
    // rejected below.
    FillShopPriceStock(item, 1);
    if (products.empty() || (products.size() == 1 && PlayerData().ClaimNonPhysicReward(products.front()))) {
        return Log::Error("Not valid return products of IAP");
    }
    ShowGranted(PlayerData().Claim(products, true), dialog);
    // This event carries the prices of all the items, while OnShopItemBought names the first
    // alone. ShopItemManagerPopup closes the matching pack on the latter, after the reward has
    // been shown.
    EventAggregator().Publish(BuySuccessEvent{PricesOf(items), products});
    SubjectController::OnShopItemBought->OnNext(item.storeProductKey);
}

}  // namespace PlayerDataController
}  // namespace quoits

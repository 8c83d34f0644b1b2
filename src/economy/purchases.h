#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/kernel.h"
#include "data/shop_database.h"

namespace quoits {

/// Stands where a store would. It takes no money, and no purchase through it ever completes.
class Purchaser final : public SingletonBehaviour {
public:
    std::any StoreController;

    /// `action` is for when the store reports the purchase.
    void Buy(StoreProductKey key, const Action& action) const;
    std::string GetPrice(StoreProductKey /*key*/) const { return "dummy"; }
    std::string GetPriceText(StoreProductKey key) const { return EnumName(key); }
};

/// How the player is shown what a purchase has granted. No way of showing grants it again.
enum class PurchaseDialog { None, Reward, AddCurrency };

/// A purchase ends in a `BuySuccessEvent` or, with an explanation for the player, in a `BuyFailedEvent`.
/// Prices in money must be given as shop items, which go through the `Purchaser`.
namespace PlayerDataController {

void TryToBuyWithDialog(const std::vector<Product>& prices, const std::vector<Product>& products,
                        bool useAddCurrency);
void TryToBuyWithDialog(const std::vector<IapShopItem>& shopPrices, const std::vector<Product>& products,
                        bool useAddCurrency);
void TryToBuyWithoutDialog(const std::vector<Product>& prices, const std::vector<Product>& products,
                           bool useAddCurrency = false);
void TryToBuyWithoutDialog(const std::vector<IapShopItem>& iapShopItems, const std::vector<Product>& products,
                           bool useAddCurrency = false);

/// What follows when the store reports that the first of `items` has been paid for.
void CompleteStorePurchase(const std::vector<IapShopItem>& items, const std::vector<Product>& products,
                           PurchaseDialog dialog);

}  // namespace PlayerDataController

}  // namespace quoits

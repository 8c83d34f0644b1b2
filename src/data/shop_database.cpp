/*
 * Lookups over the shop catalogue, and the stock check for items sold for money. Items are found
 * by a linear search, and `GetItem` hands back a pointer into the catalogue's own vectors. The
 * number of purchases is not kept in the catalogue: it is read from the player's records, and the
 * item's stock type decides which record. Of the catalogue's methods here, only `UpdateList`
 * changes it.
 */
#include "data/shop_database.h"

#include <algorithm>

#include "data/player_data_controller.h"
#include "engine/base/log.h"
#include "engine/reflect/describe.h"
#include "foundation/numbers.h"

namespace quoits {

QUOITS_TYPE(StoreProductDescriptor, void, key, storeProductId, price, description);
QUOITS_TYPE(IapShopItem, void, storeProductKey, stockType, stock, additionalKeys, products, description,
            takeRandom);
QUOITS_TYPE(ShopKeyPriceStock, void, Key, Quantity);
QUOITS_TYPE(SubsciptionItem, void, key, rewards);
QUOITS_TYPE(Merchandise, void, receive, price);
QUOITS_TYPE(MerchandiseData, void, sale, merchandise, otherPrices);
QUOITS_TYPE(ShopDatabase, void, storeProductDescriptors, shopItems, adsItems, exchangeItems,
            subscriptionItems, galaxyBoxData, spaceBoxData, spinData, convertPlaneCard, convertSupportCard,
            revivalPrices)
    .Operation<&ShopDatabase::UpdateList>("UpdateList");

namespace {

// The first match in list order wins. The pointer leads into `items`, so adding to that vector may
// leave it dangling.
template <class Item, class Key>
const Item* FindItem(const std::vector<Item>& items, Key Item::*field, Key key) {
    const auto found = std::ranges::find(items, key, field);
    return found == items.end() ? nullptr : &*found;
}

// Both ends are included. Keys are compared by their enum values, so one declared between `first`
// and `last` counts as well.
bool IsAnyReceivable(const std::vector<AdsItem>& items, AdsItemKey first, AdsItemKey last) {
    return std::ranges::any_of(items, [=](const AdsItem& item) {
        return item.key >= first && item.key <= last &&
               item.GetState(CustomAdsCondition::None) == AdsRewardItemState::ReadyToReceive;
    });
}

}  // namespace

bool IapShopItem::IsEnable() const {
    if (!IsEnumerator(stockType)) throw ArgumentOutOfRangeError("stockType");
    return false;
}

// Daily and weekly counts live in the records of those periods, lifetime counts in the main player
// record. The reference leads to the record's own dictionary, so a change made through it changes
// the record.
IntegerSerializableDictionary& IapShopItem::Purchases() const {
    switch (stockType) {
        case StockType::Daily: return PlayerDataController::PlayerDailyData().ShopPriceStock;
        case StockType::Weekly: return PlayerDataController::PlayerWeeklyData().ShopPriceStock;
        case StockType::LifeTime: return PlayerDataController::PlayerData().ShopPriceStockLifeTime;
        default: throw ArgumentOutOfRangeError("stockType");
    }
}

Vec2Int IapShopItem::GetProgress() const {
    // `Purchases` throws for `None`, so that type is answered first, with 0 bought.
    if (stockType == StockType::None) return {0, stock};
    return {Purchases().Item(VarnExtensions::AsInt(storeProductKey)), stock};
}

bool IapShopItem::IsInStock() const {
    // With a `stock` of 3, an item bought twice is in stock and one bought three times is not.
    // `None` has no limit, whatever `stock` says.
    return stockType == StockType::None || GetProgress().x < stock;
}

const IapShopItem* ShopDatabase::GetItem(StoreProductKey key) const {
    const IapShopItem* item = FindItem(shopItems, &IapShopItem::storeProductKey, key);
    if (item == nullptr) Log::Write({LogLevel::Error, "not found" + EnumName(key), "ShopDatabase"});
    return item;
}

const SubsciptionItem* ShopDatabase::GetItem(SubscriptionKey key) const {
    return FindItem(subscriptionItems, &SubsciptionItem::key, key);
}

const AdsItem* ShopDatabase::GetItem(AdsItemKey key) const {
    return FindItem(adsItems, &AdsItem::key, key);
}

std::optional<Trade> ShopDatabase::GetTrade(ExchangeItemKey key, int exchangeIndex, int stockIndex) const {
    const ExchangeItem* item = FindItem(exchangeItems, &ExchangeItem::key, key);
    // Only an unknown key gives none; the indices are passed on as they are.
    if (item == nullptr) return std::nullopt;
    return item->GetTrade(exchangeIndex, stockIndex);
}

bool ShopDatabase::IsAnySpaceBoxReceivable() const {
    return IsAnyReceivable(adsItems, AdsItemKey::SpaceBox0, AdsItemKey::SpaceBox2);
}

bool ShopDatabase::IsAnyGalaxyBoxReceivable() const {
    return IsAnyReceivable(adsItems, AdsItemKey::GalaxyBox0, AdsItemKey::GalaxyBox2);
}

void ShopDatabase::UpdateList() {
    for (const StoreProductKey key : EnumValues<StoreProductKey>()) {
        const auto count = std::ranges::count(storeProductDescriptors, key, &StoreProductDescriptor::key);
        if (count > 1) Log::Error("Duplicate {}", EnumName(key));
        if (count > 0) continue;
        Log::Info("Missing {} => create one", EnumName(key));
        storeProductDescriptors.push_back({.key = key});
    }
    // New descriptors were added at the end, so they are sorted into place here. A stable sort
    // keeps those that share a key in their old order.
    std::ranges::stable_sort(storeProductDescriptors, {}, &StoreProductDescriptor::key);
}

}  // namespace quoits

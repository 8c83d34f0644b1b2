#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "data/ads_item.h"
#include "data/product.h"
#include "data/trade.h"
#include "engine/reflect/enum.h"
#include "engine/render/sprite.h"

namespace quoits {

/// When a shop item's stock is filled again.
BOOST_DEFINE_ENUM_CLASS(StockType, None, Daily, LifeTime, Custom, Subscription, Weekly)

struct StoreProductDescriptor {
    StoreProductKey key = StoreProductKey::Undefined;
    /// What the store calls the product.
    std::string storeProductId;
    float price = 0;
    std::string description;
};

/// Products that are sold for money.
struct IapShopItem {
    StoreProductKey storeProductKey = StoreProductKey::Undefined;
    StockType stockType = StockType::None;
    /// Purchases allowed in one period.
    int stock = 0;
    std::vector<StoreProductKey> additionalKeys;
    std::vector<ProductWithParameter> products;
    std::string description;
    bool takeRandom = false;

    quoits::Product Price() const { return quoits::Product(storeProductKey); }
    /// Null unless there is exactly one.
    const ProductWithParameter* Product() const { return products.size() == 1 ? &products.front() : nullptr; }
    /// False for every stock type there is.
    bool IsEnable() const;
    /// Defined beside the `Purchaser`, which it asks.
    std::string GetPriceText() const;
    /// Items have no picture of their own.
    Sprite GetImageSprite() const { return {}; }

    /// The purchases of the item's period, by store key. Raises an error for a stock type without a period.
    IntegerSerializableDictionary& Purchases() const;
    /// How many have been bought (x) of `stock` (y).
    Vec2Int GetProgress() const;
    bool IsInStock() const;
};

/// Good for as long as the catalogue that it came from.
struct ShopItemCollection {
    std::span<const IapShopItem> shopItems;
};

struct ShopKeyPriceStock {
    StoreProductKey Key = StoreProductKey::Undefined;
    int Quantity = 0;
};

/// What a subscription gives each day.
struct SubsciptionItem {
    SubscriptionKey key = SubscriptionKey::DailyGem;
    std::vector<Product> rewards;
};

struct Merchandise {
    Product receive;
    Product price;
};

struct MerchandiseData {
    bool sale = false;
    Merchandise merchandise;
    std::vector<Product> otherPrices;
};

/// The catalogue of all that can be bought, exchanged, or earned by watching ads.
struct ShopDatabase {
    std::vector<StoreProductDescriptor> storeProductDescriptors;
    std::vector<IapShopItem> shopItems;
    std::vector<AdsItem> adsItems;
    std::vector<ExchangeItem> exchangeItems;
    std::vector<SubsciptionItem> subscriptionItems;
    /// The pool of each box, by its index.
    std::vector<ProductGroup> galaxyBoxData;
    std::vector<ProductGroup> spaceBoxData;
    ProductGroup spinData;
    /// The pools from which a random fragment takes its index.
    ProductGroup convertPlaneCard;
    ProductGroup convertSupportCard;
    std::vector<Product> revivalPrices;

    /// The first with that key, or null. A missing shop item is also logged.
    const IapShopItem* GetItem(StoreProductKey key) const;
    const SubsciptionItem* GetItem(SubscriptionKey key) const;
    const AdsItem* GetItem(AdsItemKey key) const;

    /// The same, but raises `MissingKeyError` in place of null.
    template <class Key>
    const auto& RequireItem(Key key) const {
        const auto* item = GetItem(key);
        if (item == nullptr) throw MissingKeyError("the catalogue has no {}", EnumName(key));
        return *item;
    }

    /// None when there is no exchange with that key.
    std::optional<Trade> GetTrade(ExchangeItemKey key, int exchangeIndex, int stockIndex) const;
    ShopItemCollection GetShopItemCollection() const { return {shopItems}; }

    /// Whether enough ads have been watched for such a box.
    bool IsAnySpaceBoxReceivable() const;
    bool IsAnyGalaxyBoxReceivable() const;

    /// An editing aid: gives every store key a descriptor, reports those with several, and sorts them.
    void UpdateList();
};

}  // namespace quoits

/*
 * Works out whether the player can pay for a trade, and carries it out. The constructors test the
 * prices at once and keep those that fail; `IsAffordable` and `SpendAndClaim` rely on that stored
 * result. After the player's holdings change, `Calculate` must run again before the answer is
 * current.
 */
#include "data/trade.h"

#include <utility>

#include "core/analytics_gate.h"
#include "data/player_data_controller.h"
#include "engine/base/log.h"
#include "engine/reflect/describe.h"

namespace quoits {

// `return` is a C++ keyword, so the member has another name and is tied to the asset's name here.
QUOITS_TYPE(ExchangeData, void, price)
    .Field<&ExchangeData::returned>("return")
    .Field<&ExchangeData::stocks>("stocks");
QUOITS_TYPE(ExchangeItem, void, key, exchanges);

namespace {

std::optional<Product> OnlyOne(const std::vector<Product>& list, std::string_view what) {
    if (list.size() == 1) return list.front();
    Log::Error("This trade contains more than one {}", what);
    return std::nullopt;
}

}  // namespace

Trade::Trade(std::vector<quoits::Product> prices, std::vector<quoits::Product> products)
    : Prices(std::move(prices)), Products(std::move(products)) {
    Calculate();
}

Trade::Trade(std::vector<quoits::Product> prices, const quoits::Product& product)
    : Trade(std::move(prices), std::vector{product}) {}

Trade::Trade(const quoits::Product& price, const quoits::Product& product)
    : Trade(std::vector{price}, product) {}

Trade::Trade(const quoits::Product& price) : Trade(std::vector{price}, std::vector<quoits::Product>()) {}

std::optional<Product> Trade::Price() const {
    return OnlyOne(Prices, "price");
}

std::optional<Product> Trade::Product() const {
    return OnlyOne(Products, "product");
}

void Trade::Calculate() {
    // Without this, a second call would list the same prices twice.
    _notEnough.clear();
    for (const quoits::Product& price : Prices) {
        if (!PlayerDataController::PlayerData().IsAffordable(price)) _notEnough.push_back(price);
    }
}

// Goes by the last `Calculate` and does not test again. The prices are claimed first, with their
// quantity reversed, and then the products; only the result for the products is returned.
std::optional<std::vector<ClaimedProduct>> Trade::SpendAndClaim() const {
    if (!IsAffordable()) {
        Log::Error("It's not affordable to claimed");
        return std::nullopt;
    }
    ReactivePlayerData& player = PlayerDataController::PlayerData();
    for (const quoits::Product& price : Prices) {
        player.Claim(price.ReverseQuantity(), /*save=*/true, /*spend=*/true);
    }
    CheckLogSpendMoney();
    return player.Claim(Products, /*save=*/true);
}

bool Trade::IsSpendMoney() const {
    // The test for products also lets `CheckLogSpendMoney` take the first one without looking.
    if (Prices.size() != 1 || Products.empty()) return false;
    return Prices.front().IsCurrency();
}

void Trade::CheckLogSpendMoney() const {
    if (!IsSpendMoney()) return;
    const quoits::Product& price = Prices.front();
    const quoits::Product& bought = Products.front();
    AnalyticsGate::EventSpendVirtualCurrency(fmt::format("{0}_{1}", EnumName(bought.quantity), bought.index),
                                             price.amount, price.quantity == Quantity::Gold ? "gold" : "gem");
}

// With `stocks` of (10, 100) and (50, 600), step 1 asks 50 of `price` and gives 600 of `returned`.
Trade ExchangeData::GetPrice(int stock) const {
    const Vec2Int amounts = At(stocks, stock);
    return {price.CloneAmount(amounts.x), returned.CloneAmount(amounts.y)};
}

Trade ExchangeItem::GetTrade(int exchangeIndex, int stockIndex) const {
    return At(exchanges, exchangeIndex).GetPrice(stockIndex);
}

}  // namespace quoits

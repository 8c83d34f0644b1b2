#pragma once

#include <optional>
#include <vector>

#include <boost/describe/enum.hpp>

#include "data/product.h"
#include "engine/math/math.h"

namespace quoits {

/// Prices to be paid for products. Whether the player can pay is worked out when it is made, so it is for
/// use at once.
class Trade {
public:
    std::vector<quoits::Product> Prices;
    std::vector<quoits::Product> Products;

    /// For lists of another class of products, see `AsProducts`.
    Trade(std::vector<quoits::Product> prices, std::vector<quoits::Product> products);
    Trade(std::vector<quoits::Product> prices, const quoits::Product& product);
    Trade(const quoits::Product& price, const quoits::Product& product);
    explicit Trade(const quoits::Product& price);

    /// The only one; none, and logged, when there is not exactly one.
    std::optional<quoits::Product> Price() const;
    std::optional<quoits::Product> Product() const;

    /// Tests the prices again.
    void Calculate();
    bool IsAffordable() const { return _notEnough.empty(); }
    /// The prices that the player cannot pay.
    const std::vector<quoits::Product>& NotEnough() const { return _notEnough; }

    /// Pays and grants. None, and logged, when the trade is not affordable.
    std::optional<std::vector<ClaimedProduct>> SpendAndClaim() const;
    /// Whether it buys something for one price in gold or gems.
    bool IsSpendMoney() const;
    /// Tells the analytics of such a trade.
    void CheckLogSpendMoney() const;

private:
    std::vector<quoits::Product> _notEnough;
};

enum class ExchangeItemKey {
    OpenGalaxyBox,
    OpenSpaceBox,
    ByGemOpenGalaxyBox,
    ByGemOpenSpaceBox,
    Spin = 10,
    ByGemSpin,
    ByGoldSpin,
};
BOOST_DESCRIBE_ENUM(ExchangeItemKey, OpenGalaxyBox, OpenSpaceBox, ByGemOpenGalaxyBox, ByGemOpenSpaceBox, Spin,
                    ByGemSpin, ByGoldSpin)

/// One kind of product for another, in steps of several sizes.
struct ExchangeData {
    Product price;
    /// An asset calls it "return".
    Product returned;
    /// For each step, the amount paid (x) and the amount returned (y).
    std::vector<Vec2Int> stocks;

    Trade GetPrice(int stock) const;
};

struct ExchangeItem {
    ExchangeItemKey key = ExchangeItemKey::OpenGalaxyBox;
    std::vector<ExchangeData> exchanges;

    Trade GetTrade(int exchangeIndex, int stockIndex) const;
};

}  // namespace quoits

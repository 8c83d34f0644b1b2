#pragma once

#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "data/keys.h"
#include "engine/rx/reactive_property.h"

namespace quoits {

/// The kind of a product. The negative kinds are not things to hold; `Product::enumInt` says what they mean.
enum class Quantity {
    IapBuying = -3,
    Condition,
    RequiredAction,
    None,
    Gold,
    Gem,
    Energy,
    Spin,
    SpaceBox,
    GalaxyBox,
    FragmentPlane,
    FragmentSupport,
    FragmentSpecialSupport,
    FragmentSpecialPlane,
    Medal,
    Skill,
    GoldBox,
};
BOOST_DESCRIBE_ENUM(Quantity, IapBuying, Condition, RequiredAction, None, Gold, Gem, Energy, Spin, SpaceBox,
                    GalaxyBox, FragmentPlane, FragmentSupport, FragmentSpecialSupport, FragmentSpecialPlane,
                    Medal, Skill, GoldBox)

enum class ProductAction { Undefined = -100, Subscription = 0, AddUndo = 100, AddMoreTube, AddHint };
BOOST_DESCRIBE_ENUM(ProductAction, Undefined, Subscription, AddUndo, AddMoreTube, AddHint)

enum class ProductCondition { Undefined = -100, FinishStage = 0 };
BOOST_DESCRIBE_ENUM(ProductCondition, Undefined, FinishStage)

struct ClaimedProduct;
struct ProductWithParameter;

/// Anything that can be granted, asked as a price or set off: currencies, items, game actions, conditions
/// and store products.
struct Product {
    Quantity quantity = Quantity::None;
    /// Which item of the kind. A negative one leaves the choice to `ConvertRandom`.
    int index = 0;
    /// Negative for a spend.
    int amount = 1;
    /// The number of the action, condition or store key.
    int enumInt = 0;

    Product() = default;
    /// The amount comes before the index here, unlike in the fields and the constructors below.
    Product(Quantity quantity, int amount, int index = 0, int enumInt = 0);
    Product(ProductAction productAction, int index, int amount);
    Product(ProductCondition condition, int index, int amount);
    explicit Product(quoits::StoreProductKey storeProductKey);

    /// These three are `Undefined` for a product of another kind.
    ProductAction Action() const;
    ProductCondition Condition() const;
    quoits::StoreProductKey StoreProductKey() const;

    Product Clone() const { return *this; }
    Product CloneAmount(int newAmount) const { return {quantity, newAmount, index, enumInt}; }
    Product Multiple(int multiple) const { return CloneAmount(amount * multiple); }
    /// A price as the spend that pays it.
    Product ReverseQuantity() const { return Multiple(-1); }
    ClaimedProduct CloneAsClaimed() const;
    /// Leaves `enumInt` behind.
    ProductWithParameter ToProductWithParameter() const;

    /// A copy in which the negative index of a fragment or a galaxy box has been drawn.
    ClaimedProduct ConvertRandom() const;
    /// Multiplies a reward that was granted already. With `claim`, the player gets the difference.
    void MultipleReward(int multiple, bool claim);
    /// The name that the player sees; empty for a kind without one.
    std::string GetName() const;
    bool IsCurrency() const { return quantity == Quantity::Gold || quantity == Quantity::Gem; }

    bool operator==(const Product&) const = default;
};

/// What a claim has granted.
struct ClaimedProduct : Product {
    using Product::Product;
};

struct ProductWithParameter : Product {
    /// The weight in a weighted pick; for an online gift, the seconds to wait.
    int parameter = 0;
    int parameter2 = 0;

    ProductWithParameter() = default;
    ProductWithParameter(Quantity quantity, int amount, int index, int parameter, int parameter2 = 0,
                         int enumInt = 0);

    bool operator==(const ProductWithParameter&) const = default;
};

/// A weighted pool, or rewards that come together.
struct ProductGroup {
    std::vector<ProductWithParameter> products;
};

struct ListProduct {
    std::vector<Product> products;
};

using ProductReactiveProperty = ReactiveProperty<Product>;

/// A list of any class of products as a list of plain ones.
template <std::derived_from<Product> Kind>
std::vector<Product> AsProducts(const std::vector<Kind>& products) {
    return {products.begin(), products.end()};
}

}  // namespace quoits

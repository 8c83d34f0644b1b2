/*
 * Lets one number, enumInt, stand for an action, a condition or a store key, with quantity
 * deciding which of them can be read back. A negative index is a choice still open; it is settled
 * by a weighted pool of the shop database or by a plain range. A reward can also be multiplied
 * after it was granted, with the difference claimed through the player record.
 */
#include "data/product.h"

#include "data/database_loader.h"
#include "data/player_data_controller.h"
#include "data/shop_database.h"
#include "engine/reflect/describe.h"
#include "foundation/random_picks.h"

namespace quoits {

QUOITS_TYPE(Product, void, quantity, index, amount, enumInt);
QUOITS_TYPE(ClaimedProduct, Product);
QUOITS_TYPE(ProductWithParameter, Product, parameter, parameter2);
QUOITS_TYPE(ProductGroup, void, products);
QUOITS_TYPE(ListProduct, void, products);

namespace {

constexpr int kFirstRandomGalaxyBox = 1;
constexpr int kLastRandomGalaxyBox = 4;

int DrawIndex(const ProductGroup& pool) {
    // The pick gives up its index alone; the amount and quantity of the pool entry are ignored.
    return VarnExtensions::TakeByWeight(pool.products).index;
}

int ResolvedIndex(const Product& product) {
    // Zero is a real item and passes through here; -1 goes on to the draw.
    if (product.index >= 0) return product.index;
    switch (product.quantity) {
        case Quantity::FragmentPlane: return DrawIndex(DatabaseLoader::ShopDatabase().convertPlaneCard);
        case Quantity::FragmentSupport: return DrawIndex(DatabaseLoader::ShopDatabase().convertSupportCard);
        case Quantity::GalaxyBox: return RandomRange(kFirstRandomGalaxyBox, kLastRandomGalaxyBox + 1);
        // Kinds without a draw keep the negative index: a space box with -1 still has -1
        // afterwards.
        default: return product.index;
    }
}

template <class Meaning>
Meaning MeaningOf(const Product& product, Quantity kind) {
    // Without the check on the kind, plain gold with its enumInt of 0 would read as Subscription,
    // whose number is also 0.
    return product.quantity == kind ? static_cast<Meaning>(product.enumInt) : Meaning::Undefined;
}

}  // namespace

Product::Product(Quantity quantity, int amount, int index, int enumInt)
    : quantity(quantity), index(index), amount(amount), enumInt(enumInt) {}

Product::Product(ProductAction productAction, int index, int amount)
    : Product(Quantity::RequiredAction, amount, index, static_cast<int>(productAction)) {}

Product::Product(ProductCondition condition, int index, int amount)
    : Product(Quantity::Condition, amount, index, static_cast<int>(condition)) {}

Product::Product(quoits::StoreProductKey storeProductKey)
    : Product(Quantity::IapBuying, 1, 0, static_cast<int>(storeProductKey)) {}

ProductAction Product::Action() const {
    return MeaningOf<ProductAction>(*this, Quantity::RequiredAction);
}

ProductCondition Product::Condition() const {
    return MeaningOf<ProductCondition>(*this, Quantity::Condition);
}

StoreProductKey Product::StoreProductKey() const {
    return MeaningOf<quoits::StoreProductKey>(*this, Quantity::IapBuying);
}

ClaimedProduct Product::CloneAsClaimed() const {
    return {quantity, amount, index, enumInt};
}

ProductWithParameter Product::ToProductWithParameter() const {
    return {quantity, amount, index, /*parameter=*/0};
}

ClaimedProduct Product::ConvertRandom() const {
    // An open index is drawn anew on each call, so keep the result if the item shown must be the
    // item granted.
    return {quantity, amount, ResolvedIndex(*this), enumInt};
}

void Product::MultipleReward(int multiple, bool claim) {
    // The claim has to come before amount changes. For 100 gold and a multiple of 3 it claims 100
    // * 2 = 200, and the reward then reads 300; the other way round it would claim 600.
    if (claim)
        PlayerDataController::PlayerData().Claim(Multiple(multiple - 1), /*save=*/true, /*spend=*/false);
    amount *= multiple;
}

std::string Product::GetName() const {
    switch (quantity) {
        case Quantity::Gold: return "GOLD";
        case Quantity::Gem: return "GEM";
        case Quantity::Spin: return "LUCKY SPIN";
        case Quantity::SpaceBox: return "SPACE BOX";
        case Quantity::GalaxyBox: return "GALAXY BOX";
        case Quantity::FragmentPlane:
        case Quantity::FragmentSupport: return "FRAGMENT";
        case Quantity::FragmentSpecialSupport:
        case Quantity::FragmentSpecialPlane: return "MULTI FRAGMENT";
        case Quantity::IapBuying:
        case Quantity::RequiredAction:
        case Quantity::None:
        case Quantity::Energy:
        case Quantity::Medal:
        case Quantity::Skill:
        case Quantity::GoldBox: return "";
        // A condition ends in the error below, as does a number outside the enum.
        case Quantity::Condition: break;
    }
    throw ArgumentOutOfRangeError("quantity");
}

ProductWithParameter::ProductWithParameter(Quantity quantity, int amount, int index, int parameter,
                                           int parameter2, int enumInt)
    : Product(quantity, amount, index, enumInt), parameter(parameter), parameter2(parameter2) {}

}  // namespace quoits

/*
 * Looks up pictures and descriptions for rewards, and draws new stage rewards as an editing aid.
 * The lookups go through one search by kind, which also does the logging, so they are left to
 * choose between the look of a drawn and an undrawn index. The drawing builds a small weighted
 * pool around each base product and takes one entry from it.
 */
#include "data/reward_database.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/reflect/describe.h"
#include "foundation/random_picks.h"

namespace quoits {

QUOITS_TYPE(AirshipGameAssets, void, AddSprite, WildFragment);
QUOITS_TYPE(RewardGameAsset, void, Quantity, RandomSprite, Sprites, DefaultDescription, MinusOneDescription);
QUOITS_TYPE(RewardDescriptors, void, PlaneGameAssets, SupportGameAssets, RewardGameAssets)
    .Operation<&RewardDescriptors::UpdateIcon>("UpdateIcon");
QUOITS_TYPE(StageReward, void, RewardGroups);
QUOITS_TYPE(WelcomeBackReward, void, Take, RewardGroups);
QUOITS_TYPE(RewardDatabase, void, Data, WelcombackReward).Operation<&RewardDatabase::Convert>("Convert");
QUOITS_TYPE(RemoteRewardDatabase, void, Data, WelcombackReward);

namespace {

constexpr int kFirstConvertedStage = 40;
// Also the length of the prize list: a fourth group without a fourth prize would get a default
// product of kind None.
constexpr int kConvertedGroups = 3;

/// Mostly `base`, at times twice that, seldom three times.
std::vector<ProductWithParameter> Pool(const Product& base) {
    const auto times = [&](int multiple, int weight) {
        return ProductWithParameter(base.quantity, base.amount * multiple, base.index, weight);
    };
    // The weights add up to 10, so a base of 500 should give 500 in 6 of 10 draws, 1000 in 3 and
    // 1500 in 1.
    return {times(1, 6), times(2, 3), times(3, 1)};
}

/// Gold, gems, fragments and a prize, all of them richer in a later group.
ProductGroup DrawRewardGroup(int group) {
    // Group 2 has scale 3, which makes bases of 1500 gold, 15 gems and 3 fragments. The prize is
    // not scaled; it changes its kind instead.
    const int scale = group + 1;
    const std::array<Product, kConvertedGroups> prizes{
        {{Quantity::Spin, 1}, {Quantity::SpaceBox, 1}, {Quantity::GalaxyBox, 1}}};
    ProductGroup drawn;
    for (const Product& base : {Product(Quantity::Gold, 500 * scale), Product(Quantity::Gem, 5 * scale),
                                Product(Quantity::FragmentPlane, scale, -1), At(prizes, group)}) {
        drawn.products.push_back(VarnExtensions::TakeByWeight(Pool(base)));
    }
    return drawn;
}

}  // namespace

Sprite RewardDescriptors::GetRewardImage(Quantity quantity, int index) const {
    const RewardGameAsset* asset = Find(quantity, index);
    if (asset == nullptr) return {};
    // Tested before the list is read, as a negative index has no place in it.
    if (index < 0) return asset->RandomSprite;
    return HasIndex(asset->Sprites, index) ? At(asset->Sprites, index) : Sprite();
}

Sprite RewardDescriptors::GetRewardImage(const Product& product) const {
    return GetRewardImage(product.quantity, product.index);
}

std::string RewardDescriptors::GetPreviewDescription(Quantity quantity, int index) const {
    const RewardGameAsset* asset = Find(quantity, index);
    if (asset == nullptr) return {};
    return index < 0 ? asset->MinusOneDescription : asset->DefaultDescription;
}

const RewardGameAsset* RewardDescriptors::Find(Quantity quantity, int index) const {
    const auto asset = std::ranges::find(RewardGameAssets, quantity, &RewardGameAsset::Quantity);
    if (asset == RewardGameAssets.end()) {
        Log::Write(
            {LogLevel::Error, "Cannot find RewardGameAsset for" + EnumName(quantity), "RewardDescriptors"});
        return nullptr;
    }
    // Logged but not refused, since the description can be used without a sprite. A negative index
    // does not trip this.
    if (index >= SizeOf(asset->Sprites))
        Log::Error("Not found aset for product{} i={}", EnumName(quantity), index);
    // Points into RewardGameAssets, so it is good only until that list changes.
    return &*asset;
}

void RewardDatabase::Convert() {
    for (int stage = kFirstConvertedStage; stage < SizeOf(Data); ++stage) {
        for (int group = 0; group < kConvertedGroups; ++group) {
            // Replaces groups 0 to 2 in place, so each of these stages must have three groups
            // already; later groups stay as they are. With 40 stages or fewer the loop does
            // nothing.
            At(At(Data, stage).RewardGroups, group) = DrawRewardGroup(group);
        }
    }
}

}  // namespace quoits

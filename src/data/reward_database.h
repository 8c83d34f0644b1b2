#pragma once

#include <string>
#include <vector>

#include "data/product.h"
#include "engine/render/sprite.h"

namespace quoits {

struct AirshipGameAssets {
    Sprite AddSprite;
    Sprite WildFragment;
};

/// How one kind of reward looks and is described.
struct RewardGameAsset {
    quoits::Quantity Quantity = quoits::Quantity::None;
    /// For a reward whose index is still to be drawn, as is `MinusOneDescription`.
    Sprite RandomSprite;
    /// By index.
    std::vector<Sprite> Sprites;
    std::string DefaultDescription;
    std::string MinusOneDescription;
};

struct RewardDescriptors {
    AirshipGameAssets PlaneGameAssets;
    AirshipGameAssets SupportGameAssets;
    std::vector<RewardGameAsset> RewardGameAssets;

    /// Unset, and logged, for a kind or an index without art.
    Sprite GetRewardImage(Quantity quantity, int index) const;
    Sprite GetRewardImage(const Product& product) const;
    /// Empty, and logged, for a kind without art.
    std::string GetPreviewDescription(Quantity quantity, int index) const;
    /// An editing hook with nothing to do.
    void UpdateIcon() {}

private:
    /// Logs what it lacks for that kind and index; null when it lacks the kind.
    const RewardGameAsset* Find(Quantity quantity, int index) const;
};

struct StageReward {
    std::vector<ProductGroup> RewardGroups;
};

struct WelcomeBackReward {
    int Take = 0;
    std::vector<ProductGroup> RewardGroups;
};

struct RewardDatabase {
    /// By stage.
    std::vector<StageReward> Data;
    std::vector<WelcomeBackReward> WelcombackReward;

    /// An editing aid: draws new rewards for the first three groups of every stage from the 41st on.
    void Convert();
};

struct RemoteRewardDatabase {
    std::vector<StageReward> Data;
    std::vector<WelcomeBackReward> WelcombackReward;
};

}  // namespace quoits

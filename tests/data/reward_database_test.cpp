/*
 * Checks the pictures and descriptions of rewards, and the conversion of stage rewards. An index
 * of -1 stands for a reward still to be drawn, and missing art gives an empty result and a
 * reported error instead of an exception.
 */
#include "data/reward_database.h"

#include "data/database_loader.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using testing::ElementsAre;
using RewardDatabaseTest = EngineTest;

TEST_F(RewardDatabaseTest, ARewardStillToBeDrawnHasItsOwnLookAndMissingArtIsReported) {
    const RewardDescriptors& descriptors = DatabaseLoader::RewardDescriptors();
    EXPECT_EQ(descriptors.GetRewardImage(Quantity::FragmentPlane, -1).ToText(), "art/rewards/gift.svg");
    EXPECT_EQ(descriptors.GetPreviewDescription(Quantity::FragmentPlane, -1), "A card, picked at random.");

    EXPECT_FALSE(descriptors.GetRewardImage(Quantity::Gold, 1));
    EXPECT_EQ(descriptors.GetPreviewDescription(Quantity::Skill, 0), "");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Not found aset for productGold i=1", "Cannot find RewardGameAsset forSkill"));
}

TEST_F(RewardDatabaseTest, ConvertingRedrawsThreeGroupsOfTheLateStages) {
    // Stages 0 to 40 start with four empty groups each, so any product found later came from
    // Convert.
    RewardDatabase database{.Data = std::vector(41, StageReward{std::vector<ProductGroup>(4)})};
    database.Convert();
    const auto sizes = [&](int stage) {
        std::string text;
        for (const ProductGroup& group : At(database.Data, stage).RewardGroups)
            text += std::to_string(group.products.size());
        return text;
    };
    EXPECT_EQ(sizes(39), "0000");
    // The first three groups get four products each, and the fourth is left alone.
    EXPECT_EQ(sizes(40), "4440");
}

}  // namespace
}  // namespace quoits

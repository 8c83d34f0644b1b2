/*
 * Checks a product as a value and as a reward. A product is built from a kind, an amount, an index
 * and a parameter, and the parameter's meaning depends on the kind. The tests follow it through
 * random drawing, multiplying, conversion to text and merging, partly against a shop table of
 * their own and the player's gold.
 */
#include "data/product.h"

#include <set>

#include "data/player_data_controller.h"
#include "foundation/product_lists.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using testing::ElementsAre;
using ProductTest = EngineTest;

TEST_F(ProductTest, ItsNumberMeansSomethingOnlyToItsOwnKind) {
    const Product hint(ProductAction::AddHint, /*index=*/2, /*amount=*/3);
    // The action's number, 102, is stored as the parameter. Condition and StoreProductKey must not
    // read it as one of theirs.
    EXPECT_EQ(hint, Product(Quantity::RequiredAction, 3, 2, 102));
    EXPECT_EQ(hint.Action(), ProductAction::AddHint);
    EXPECT_EQ(hint.Condition(), ProductCondition::Undefined);
    EXPECT_EQ(hint.StoreProductKey(), StoreProductKey::Undefined);
    EXPECT_EQ(hint.ToProductWithParameter().enumInt, 0);

    EXPECT_EQ(Product(StoreProductKey::Deal2).StoreProductKey(), StoreProductKey::Deal2);
    EXPECT_EQ(Product(Quantity::Gold, 50).Action(), ProductAction::Undefined);
    EXPECT_THROW(Product(ProductCondition::FinishStage, 0, 1).GetName(), ArgumentOutOfRangeError);
}

TEST_F(ProductTest, OnlyANegativeIndexIsDrawnAndEachKindFromItsOwnPool) {
    AddAsset("Profile0/Database/ShopDatabase.json", R"({
        "convertPlaneCard": {"products": [{"index": 5, "parameter": 1}, {"index": 6}, {"index": 7, "parameter": 1}]},
        "convertSupportCard": {"products": [{"index": 9}]}})");
    const auto drawn = [](Quantity kind, int index) {
        std::set<int> indices;
        // A hundred draws make it practically certain that each member of these small pools turns
        // up.
        for (int i = 0; i < 100; ++i) indices.insert(Product(kind, 1, index).ConvertRandom().index);
        return indices;
    };
    // Index 6 has no parameter in the table and is never drawn.
    EXPECT_THAT(drawn(Quantity::FragmentPlane, -1), ElementsAre(5, 7));
    EXPECT_THAT(drawn(Quantity::FragmentSupport, -1), ElementsAre(9));
    EXPECT_THAT(drawn(Quantity::GalaxyBox, -1), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(drawn(Quantity::GalaxyBox, 0), ElementsAre(0));
    EXPECT_THAT(drawn(Quantity::SpaceBox, -1), ElementsAre(-1));
}

TEST_F(ProductTest, MultiplyingAGrantedRewardGrantsOnlyTheDifference) {
    Product reward(Quantity::Gold, 50);
    reward.MultipleReward(3, /*claim=*/true);
    EXPECT_EQ(reward.amount, 150);
    // The first 50 count as already granted, so 150 - 50 = 100 is added.
    EXPECT_EQ(PlayerDataController::PlayerData().Gold.Value(), 100);
}

TEST_F(ProductTest, ListsAreWrittenReadAndMerged) {
    std::vector<Product> list{{Quantity::Gold, 100}, {Quantity::Gem, 5, 3}};
    // Each product takes three numbers: kind, amount, index. The trailing "4,4" below is not a
    // full triple and is dropped.
    EXPECT_EQ(MyGameExtensions::ListProductToString(list), "1,100,0,2,5,3");
    EXPECT_EQ(MyGameExtensions::ListProductFromString<Product>("1,100,0,2,5,3,4,4"), list);

    // Amounts are added when kind and index both match, so 100 + 1 gives 101, while a gem of index
    // 0 stays apart from one of index 3.
    VarnExtensions::Merge(list, {{Quantity::Gold, 1}, {Quantity::Gem, 2, 0}});
    EXPECT_EQ(MyGameExtensions::ListProductToString(list), "1,101,0,2,5,3,2,2,0");
}

}  // namespace
}  // namespace quoits

/*
 * Checks that the databases load once, that the loss of one harms no other, and that the shipped
 * ones fit together. Some tests use the shipped assets as they are; others lay a changed file over
 * them or rebuild the asset folder without one. Access goes through the static functions of
 * DatabaseLoader, which hand out the objects that were loaded.
 */
#include "data/database_loader.h"

#include <filesystem>

#include "core/pool_manager.h"
#include "data/quest_database.h"
#include "data/reward_database.h"
#include "data/shop_database.h"
#include "game_support/kernel_test.h"

namespace quoits {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DatabaseLoaderTest : public EngineTest {
protected:
    /// From now on the only assets are the shipped ones without that settings asset.
    void Withhold(const std::string& name) {
        // The copy below creates Database itself but not its parent folder.
        std::filesystem::create_directories(_folder.Path() / "Profile0");
        for (const char* shipped : {"art", "audio", "templates"}) {
            // A relative target would be looked up from the folder of the link, hence the absolute
            // path.
            std::filesystem::create_directory_symlink(std::filesystem::absolute("assets") / shipped,
                                                      _folder.Path() / shipped);
        }
        // Copied, not linked, because the next step deletes a file and would otherwise delete the
        // shipped one.
        std::filesystem::copy("assets/Profile0/Database", _folder.Path() / "Profile0/Database");
        std::filesystem::remove(_folder.Path() / "Profile0/Database" / (name + ".json"));
        ThePorts().Provide<Assets, FolderAssets>(std::vector{_folder.Path()});
    }

private:
    // Kept by the fixture, since assets are still read from it after Withhold has returned.
    TempFolder _folder;
};

TEST_F(DatabaseLoaderTest, LoadsOnlyOnce) {
    DatabaseLoader::Load();
    // Serves as a mark: loading a second time would bring back the value from the file.
    DatabaseLoader::MyGameSettings().maxEnergy = 7;
    DatabaseLoader::Load();
    EXPECT_EQ(DatabaseLoader::MyGameSettings().maxEnergy, 7);
}

TEST_F(DatabaseLoaderTest, AMissingAssetIsLoggedAndFailsOnlyItsOwnUsers) {
    Withhold("QuestDatabase");
    DatabaseLoader::Load();
    EXPECT_THAT(TakeErrors(), ElementsAre("QuestDatabase not exist on Profile0/Database/QuestDatabase"));
    // Loading just logs the gap; the throw comes when the database is asked for. The other
    // settings still answer.
    EXPECT_THAT(ErrorOf(DatabaseLoader::QuestDatabase), HasSubstr("QuestDatabase is missing"));
    EXPECT_EQ(DatabaseLoader::MyGameSettings().dailyReward, Product(Quantity::Gem, 30));
}

TEST_F(DatabaseLoaderTest, TheWorkingCopyHasTheDefaultsButItsOwnVersion) {
    AddAsset("Profile0/Database/RemoteConfigDefaultSettings.json",
             R"({"version": 3, "level_up_fire_speed_increase": 4, "damage_scales": [0.5]})");
    const RemoteConfigSettings& copy = DatabaseLoader::RemoteGameSettings();
    // The defaults say version 3, but the copy keeps 110 and takes over the remaining values.
    EXPECT_EQ(copy.version, 110);
    EXPECT_THAT(copy.damage_scales, ElementsAre(0.5F));
    // The results fit 100 + 10 * 4 = 140. Level 80 would come to 100 + 80 * 4 = 420 and is held at
    // 300.
    EXPECT_EQ(copy.GetSpeedIncrease(10), 140);
    EXPECT_EQ(copy.GetSpeedIncrease(80), 300);
}

TEST_F(DatabaseLoaderTest, EveryShippedRewardHasAPicture) {
    // A copy, so the rewards added below do not end up in the database.
    std::vector<Product> rewards = DatabaseLoader::QuestDatabase().DailyGifts;
    const auto add = [&](const auto& more) { rewards.insert(rewards.end(), more.begin(), more.end()); };
    const ShopDatabase& shop = DatabaseLoader::ShopDatabase();
    rewards.push_back(DatabaseLoader::MyGameSettings().dailyReward);
    add(DatabaseLoader::MyGameSettings().onlineRewards);
    add(shop.convertPlaneCard.products);
    add(shop.convertSupportCard.products);
    for (const IapShopItem& item : shop.shopItems) add(item.products);
    for (const AdsItem& item : shop.adsItems) add(item.products);
    for (const SubsciptionItem& item : shop.subscriptionItems) add(item.rewards);

    for (const Product& reward : rewards) {
        EXPECT_TRUE(DatabaseLoader::RewardDescriptors().GetRewardImage(reward)) << EnumName(reward.quantity);
    }
}

TEST_F(DatabaseLoaderTest, TheShippedPoolsCanBeBuilt) {
    LoadScene(R"([{"name": "Pools", "components": {"PoolManager": {}}}])");
    const Ref<HUDTextFx> text = PoolManager::Instance->hudTextPool->Rent();
    text->SetText("+1");
    // Slightly longer than the one second a text is shown, so it must be back in its pool.
    Wait(1.1);
    EXPECT_TRUE(text->IsUnused());
}

}  // namespace
}  // namespace quoits

/*
 * Makes one shared object that reads the settings assets on first use, and hands out references to
 * its parts. `Load` and the accessors go through `databases`, so whichever comes first starts the
 * loading. A missing asset leaves a null pointer, and the error is raised when that asset is
 * dereferenced. The remote defaults are dereferenced during the loading itself, to make their
 * working copy.
 */
#include "data/database_loader.h"

#include <optional>

#include "core/pool_manager.h"
#include "data/quest_database.h"
#include "data/reward_database.h"
#include "data/shop_database.h"
#include "engine/base/static.h"
#include "foundation/curves.h"

namespace quoits::DatabaseLoader {
namespace {

/// A settings asset, read when this is made. It has the name of its class.
template <class T>
class Asset {
public:
    T& operator*() const {
        // Checked at each access and not at loading, so one missing asset does not keep the others
        // from being read.
        if (!_settings) throw Error("the settings asset {} is missing", Name());
        return *_settings;
    }

private:
    static std::string Name() { return TypeName(typeid(T)); }

    // The current profile is 0 as well, so both tries look in Profile0/Database.
    std::shared_ptr<T> _settings = Load<T>(Name(), /*defaultProfile=*/0);
};

/// In the order of their loading.
struct Databases {
    // The `quoits::` is needed: inside this namespace the bare name means the accessor function,
    // which hides the type.
    Asset<quoits::LevelConfigSettings> levelConfigSettings;
    Asset<quoits::PriceSetting> priceSetting;
    Asset<TheOstraneInitializedTestData> initData;
    Asset<quoits::RemoteConfigDefaultSettings> remoteConfigDefaultSettings;
    Asset<quoits::GamePlaySettings> gamePlaySettings;
    Asset<quoits::PoolDatabase> poolDatabase;
    Asset<quoits::CurveDatabase> curveDatabase;
    Asset<quoits::RewardDescriptors> rewardDescriptors;
    Asset<quoits::RewardDatabase> rewardDatabase;
    Asset<quoits::QuestDatabase> questDatabase;
    Asset<quoits::ShopDatabase> shopDatabase;
    Asset<quoits::MyGameSettings> myGameSettings;
    // Must stay below `remoteConfigDefaultSettings`, since members are initialised in the order of
    // declaration. If that asset is missing, the error comes here, while the object is still being
    // made.
    RemoteConfigSettings remoteGameSettings = (*remoteConfigDefaultSettings).Clone();
};

Static<Databases> databases;

}  // namespace

std::string GetDatabaseFolder(int abProfile) {
    return fmt::format("Profile{0}/Database", abProfile);
}

std::string CurrentDatabaseFolder() {
    return GetDatabaseFolder(AbTestingProfile());
}

// Dereferencing is enough to make the object; its value is not needed.
void Load() {
    *databases;
}

quoits::LevelConfigSettings& LevelConfigSettings() {
    return *databases->levelConfigSettings;
}

quoits::PriceSetting& PriceSetting() {
    return *databases->priceSetting;
}

TheOstraneInitializedTestData& InitData() {
    return *databases->initData;
}

quoits::RemoteConfigDefaultSettings& RemoteConfigDefaultSettings() {
    return *databases->remoteConfigDefaultSettings;
}

quoits::GamePlaySettings& GamePlaySettings() {
    return *databases->gamePlaySettings;
}

quoits::PoolDatabase& PoolDatabase() {
    return *databases->poolDatabase;
}

quoits::CurveDatabase& CurveDatabase() {
    return *databases->curveDatabase;
}

quoits::RewardDescriptors& RewardDescriptors() {
    return *databases->rewardDescriptors;
}

quoits::RewardDatabase& RewardDatabase() {
    return *databases->rewardDatabase;
}

quoits::QuestDatabase& QuestDatabase() {
    return *databases->questDatabase;
}

quoits::ShopDatabase& ShopDatabase() {
    return *databases->shopDatabase;
}

quoits::MyGameSettings& MyGameSettings() {
    return *databases->myGameSettings;
}

// Held by value, so there is no null check. Changes made through this reference do not reach
// `RemoteConfigDefaultSettings`.
RemoteConfigSettings& RemoteGameSettings() {
    return databases->remoteGameSettings;
}

}  // namespace quoits::DatabaseLoader

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/game_settings.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/scene_file.h"

namespace quoits {

struct CurveDatabase;
struct PoolDatabase;
struct QuestDatabase;
struct RewardDatabase;
struct RewardDescriptors;
struct ShopDatabase;

/// Holds the twelve settings assets from their loading until the engine shuts down.
namespace DatabaseLoader {

constexpr int AbTestingProfile() {
    return 0;
}

std::string GetDatabaseFolder(int abProfile);
std::string CurrentDatabaseFolder();

/// Loads them all, the first time only. One that is missing is logged.
void Load();

/// Reads one asset of the current profile, or else of `defaultProfile`. Null, and logged, when neither has
/// it.
template <class T>
std::shared_ptr<T> Load(std::string_view name, int defaultProfile) {
    for (const int profile : {AbTestingProfile(), defaultProfile}) {
        if (auto asset = LoadSettings<T>(fmt::format("{}/{}", GetDatabaseFolder(profile), name)))
            return asset;
    }
    Log::Error("{0} not exist on Profile{1}/Database/{2}", TypeName(typeid(T)), AbTestingProfile(), name);
    return nullptr;
}

// Each of these calls `Load` first, and raises an error when its asset is missing.

quoits::LevelConfigSettings& LevelConfigSettings();
quoits::PriceSetting& PriceSetting();
TheOstraneInitializedTestData& InitData();
quoits::RemoteConfigDefaultSettings& RemoteConfigDefaultSettings();
quoits::GamePlaySettings& GamePlaySettings();
quoits::PoolDatabase& PoolDatabase();
quoits::CurveDatabase& CurveDatabase();
quoits::RewardDescriptors& RewardDescriptors();
quoits::RewardDatabase& RewardDatabase();
quoits::QuestDatabase& QuestDatabase();
quoits::ShopDatabase& ShopDatabase();
quoits::MyGameSettings& MyGameSettings();
/// The working copy of `RemoteConfigDefaultSettings`.
RemoteConfigSettings& RemoteGameSettings();

}  // namespace DatabaseLoader
}  // namespace quoits

#pragma once

#include <string>
#include <vector>

#include "data/product.h"

// What travels on the event aggregator. A scene can publish or await any of these by its class name, so
// one that no code mentions may still be in use.

namespace quoits {

/// Goes out with every save tick; screens refresh their badges on it.
struct PlayerDataChangedEvent {};
struct OnShopPriceStockChangedEvent {};
struct RemoteConfigFetchCompleted {};
struct RemoteConfigEventLoaded {};
struct SpeedUpThenStopCloudingEvent {};
struct IntroMissionFinishedEvent {};
struct MissionFinishedEvent {};
struct StartCampaignEvent {};
struct StartIntroMissionEvent {};
struct StartWaveEvent {};
struct SurrenderGameEvent {};
struct DestroyProjectileAndStopFiringEvent {};
struct QuitGameEvent {};
struct ResumeGameEvent {};
struct RevivalGameEvent {};
struct PauseGameEvent {};
struct PlayerDataUpdatedEvent {};

struct BuySuccessEvent {
    std::vector<Product> Prices;
    std::vector<Product> Returns;
};

struct BuyFailedEvent {
    std::vector<Product> Prices;
    std::vector<Product> Returns;
};

struct LevelSelectEvent {
    int LevelId = 0;
};

struct StartChallengeEvent {
    int Index = 0;
};

struct PlayModeSelectEvent {
    int Index = 0;
};

struct PublishEventTest {
    std::string Message;
};

}  // namespace quoits

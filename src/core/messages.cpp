/*
 * Describes each event struct to the reflection layer under its class name, which is how a scene
 * can name an event. The second argument is the base type, `void` here since the events derive
 * from nothing, and the payload fields follow it.
 */
#include "core/messages.h"

#include "engine/reflect/describe.h"

namespace quoits {

QUOITS_TYPE(PlayerDataChangedEvent, void);
QUOITS_TYPE(OnShopPriceStockChangedEvent, void);
QUOITS_TYPE(RemoteConfigFetchCompleted, void);
QUOITS_TYPE(RemoteConfigEventLoaded, void);
QUOITS_TYPE(SpeedUpThenStopCloudingEvent, void);
QUOITS_TYPE(IntroMissionFinishedEvent, void);
QUOITS_TYPE(MissionFinishedEvent, void);
QUOITS_TYPE(StartCampaignEvent, void);
QUOITS_TYPE(StartIntroMissionEvent, void);
QUOITS_TYPE(StartWaveEvent, void);
QUOITS_TYPE(SurrenderGameEvent, void);
QUOITS_TYPE(DestroyProjectileAndStopFiringEvent, void);
QUOITS_TYPE(QuitGameEvent, void);
QUOITS_TYPE(ResumeGameEvent, void);
QUOITS_TYPE(RevivalGameEvent, void);
QUOITS_TYPE(PauseGameEvent, void);
QUOITS_TYPE(PlayerDataUpdatedEvent, void);
// A payload field left out of this list is not described, though C++ code can still set it.
QUOITS_TYPE(BuySuccessEvent, void, Prices, Returns);
QUOITS_TYPE(BuyFailedEvent, void, Prices, Returns);
QUOITS_TYPE(LevelSelectEvent, void, LevelId);
QUOITS_TYPE(StartChallengeEvent, void, Index);
QUOITS_TYPE(PlayModeSelectEvent, void, Index);
QUOITS_TYPE(PublishEventTest, void, Message);

}  // namespace quoits

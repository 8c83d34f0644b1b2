/*
 * Sends attribution events to their port, and starts the social network's kit or, if it already
 * runs, reports the opening of the application at once.
 */
#include "services/attribution.h"

#include "engine/reflect/describe.h"
#include "engine/rx/time.h"
#include "foundation/ui_debug_log.h"

namespace quoits {

QUOITS_TYPE(SocialSdkController, Component);

// Level 7 is sent as "level_7", with "7" as its `level_value`.
void ServiceManager::AttributionLogEventLevel(int level) {
    Use<Attribution>().SendEvent(fmt::format("level_{}", level), {{"level_value", std::to_string(level)}});
}

void ServiceManager::AttributionLogEvent(std::string_view eventName) {
    Use<Attribution>().SendEvent(eventName, {});
}

void SocialSdkController::OnWake() {
    SocialNetwork& network = Use<SocialNetwork>();
    if (network.IsInitialized()) {
        network.ActivateApp();
    } else {
        network.Initialize(InitCallback, OnHideGame);
    }
}

void SocialSdkController::InitCallback() {
    // The callback also comes after a failed start, so the state is asked again.
    if (Use<SocialNetwork>().IsInitialized()) {
        Use<SocialNetwork>().ActivateApp();
    } else {
        UIDebugLog::Log("The social network could not be started");
    }
}

void SocialSdkController::OnHideGame(bool shown) {
    // Time stands still while the game is hidden; on return the scale becomes 1, whatever it was
    // before.
    Time::SetScale(shown ? 1 : 0);
}

}  // namespace quoits

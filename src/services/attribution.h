#pragma once

#include "core/kernel.h"
#include "engine/ports/analytics.h"

// An attribution event goes out through `ServiceManager::AttributionLogEvent` or, with values of its own,
// straight to the port: `Use<Attribution>().SendEvent("start_game", {{"start_game", ""}})`.

namespace quoits {

/// Starts the social network's kit, and tells it that the application has been opened.
class SocialSdkController final : public Component {
    void OnWake() override;

    static void InitCallback();
    static void OnHideGame(bool shown);
};

}  // namespace quoits

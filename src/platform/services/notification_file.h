#pragma once

#include <string_view>

#include "engine/ports/notifications.h"

namespace quoits {

/// Keeps the schedule in the data folder, as a JSON list in which each reminder has its local "time". Nothing
/// on a desktop shows them.
class NotificationFile final : public NotificationScheduler {
public:
    static constexpr std::string_view kFileName = "notifications.json";

    void Schedule(double delaySeconds, Notification notification) override;
    void CancelAll() override;
};

}  // namespace quoits

#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/ports/ports.h"

namespace quoits {

/// A reminder that the device shows while the application is not running.
struct Notification {
    std::string title;
    std::string text;
    bool showsAppIcon = true;
    /// The number of one of the scheduler's stock icons.
    int smallIcon = 0;
    Color smallIconColor = kWhite;
};

class NotificationScheduler : public Port {
public:
    /// Raises an error for a delay that is negative or absurdly long.
    virtual void Schedule(double delaySeconds, Notification notification) = 0;
    /// Also those of earlier runs.
    virtual void CancelAll() = 0;
};

}  // namespace quoits

/*
 * Counts monotonic time from the moment the object is made, and tells local time.
 */
#pragma once

#include "engine/ports/clock.h"

namespace quoits {

class SystemClock final : public Clock {
public:
    double Monotonic() const override;
    DateTime Now() const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace quoits

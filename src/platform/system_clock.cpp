/*
 * Tells the seconds since the object was made, by a steady clock, and the local time.
 */
#include "platform/system_clock.h"

#include <ctime>

namespace quoits {

double SystemClock::Monotonic() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

DateTime SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Two hours east of UTC, tm_gmtoff is 7200, so 10:00 becomes 12:00.
    return DateTime(std::chrono::floor<DateTime::duration>(now.time_since_epoch()) +
                    std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace quoits

/*
 * Reads SystemClock().Now() under two settings of the TZ variable and compares the results.
 */
#include "platform/system_clock.h"

#include <ctime>

#include <gtest/gtest.h>

#include "support/scoped_variable.h"

namespace quoits {
namespace {

TEST(SystemClockTest, TellsTheTimeOfTheDevicesZone) {
    const auto nowIn = [](const char* zone) {
        const ScopedVariable variable("TZ", zone);
        tzset();
        return SystemClock().Now();
    };
    const DateTime universal = nowIn("UTC0");
    // POSIX zones count westward, so "IST-5:30" is 330 minutes ahead of UTC. Rounding absorbs the
    // moment between the two readings.
    EXPECT_EQ(std::chrono::round<std::chrono::minutes>(nowIn("IST-5:30") - universal).count(), 330);
    tzset();
}

}  // namespace
}  // namespace quoits

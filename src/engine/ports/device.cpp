/*
 * Checks links and vibration patterns before handing them to the platform's private overrides,
 * which therefore see only values that passed.
 */
#include "engine/ports/device.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/ports/address.h"

namespace quoits {

bool Device::OpenLink(std::string_view address) {
    if (IsLinkAddress(address)) return Launch(std::string(address));
    Log::Warning("the link '{}' is not opened: it is no http, https or market address", address);
    return false;
}

void Device::Vibrate(const VibrationPattern& pattern) {
    if (std::ranges::any_of(pattern.durations, [](std::int64_t duration) { return duration < 0; }))
        throw ArgumentError("a vibration cannot last a negative time");
    // A negative index passes even with no durations, which is how `CancelVibration` gets through.
    // With two durations, 1 is the greatest index allowed.
    if (pattern.repeatFrom >= SizeOf(pattern.durations))
        throw IndexError(pattern.repeatFrom, pattern.durations.size());
    StartVibration(pattern);
}

}  // namespace quoits

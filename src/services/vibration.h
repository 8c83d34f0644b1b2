#pragma once

#include <cstdint>
#include <vector>

namespace quoits::Vibration {

/// Only while the player has vibration switched on. The others do not ask.
void Vibrate(std::int64_t milliseconds);
void Vibrate();
/// See `VibrationPattern`.
void Vibrate(std::vector<std::int64_t> pattern, int repeat);
void Cancel();

constexpr bool HasVibrator() {
    return true;
}

constexpr bool IsAndroid() {
    return true;
}

}  // namespace quoits::Vibration

/*
 * Draws numbers by stepping a 64-bit state and mixing a copy of it; both ranges fit one such draw
 * to their bounds.
 */
#include "engine/ports/random.h"

#include "engine/base/error.h"

namespace quoits {

std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31U);
}

int RandomGenerator::Range(int min, int max) {
    if (max < min) throw ArgumentError("the random range {} to {} is inverted", min, max);
    if (max == min) return min;
    // Widened first, as `max - min` can overflow an `int`.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
    // A float holds every 24-bit integer exactly, so the fraction runs from 0 to 1 inclusive.
    constexpr std::uint64_t kSteps = (1U << 24U) - 1;
    return min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
}

}  // namespace quoits

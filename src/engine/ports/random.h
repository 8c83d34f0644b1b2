#pragma once

#include <cstdint>

#include "engine/ports/ports.h"

namespace quoits {

/// A small generator (SplitMix64) that gives the same numbers for a seed on every machine, which the
/// standard distributions do not promise.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when they are equal. An inverted range raises.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint64_t _state;
};

/// The one source of chance in a run: seeded by the program, so that a run can be repeated.
class RandomSource final : public Port, public RandomGenerator {
public:
    using RandomGenerator::RandomGenerator;
};

inline int RandomRange(int min, int max) {
    return Use<RandomSource>().Range(min, max);
}

inline float RandomRange(float min, float max) {
    return Use<RandomSource>().Range(min, max);
}

}  // namespace quoits

#pragma once

#include <vector>

namespace quoits {

/// A point of a curve. The tangents are slopes: change of value for each unit of time.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// The cubic Hermite segment between two keys, at `t` from 0 (`from`) to 1 (`to`).
float HermiteSegment(const Keyframe& from, const Keyframe& to, float t);

/// A smooth curve through keys. A scene writes each key as [time, value, inTangent, outTangent]:
///
///     "curve": { "keys": [[0, 0, 0, 0], [1, 1, 2, 2]] }
struct AnimationCurve {
    /// In order of time.
    std::vector<Keyframe> keys;

    /// The straight line from (0, 0) to (1, 1).
    static AnimationCurve Linear();

    bool IsEmpty() const { return keys.empty(); }
    /// The time of the last key; 0 without keys.
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }
    /// Beyond its first and last key the curve stays level. Without keys it is 0.
    float Evaluate(float time) const;

    /// Refuses keys that are out of order.
    void OnLoaded() const;

    bool operator==(const AnimationCurve&) const = default;
};

}  // namespace quoits

/*
 * Evaluates a curve by finding the two keys around a time and joining them with a cubic Hermite
 * segment; the search needs keys in order of time, which OnLoaded checks.
 */
#include "engine/tween/animation_curve.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/reflect/describe.h"

namespace quoits {

QUOITS_TYPE(Keyframe, void, time, value, inTangent, outTangent);
QUOITS_TYPE(AnimationCurve, void, keys);

float HermiteSegment(const Keyframe& from, const Keyframe& to, float t) {
    const float span = to.time - from.time;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Tangents are slopes per unit of time, but t runs from 0 to 1, hence the factor `span`.
    return (2 * t3 - 3 * t2 + 1) * from.value + (t3 - 2 * t2 + t) * (from.outTangent * span) +
           (t3 - t2) * (to.inTangent * span) + (3 * t2 - 2 * t3) * to.value;
}

AnimationCurve AnimationCurve::Linear() {
    return {{{0, 0, 1, 1}, {1, 1, 1, 1}}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later. Two keys at the same time thus never form a segment, which
    // would divide by zero; the value jumps instead.
    const auto next = std::ranges::find_if(keys, [time](const Keyframe& key) { return time < key.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Keyframe& last = *std::prev(next);
    return HermiteSegment(last, *next, (time - last.time) / (next->time - last.time));
}

void AnimationCurve::OnLoaded() const {
    if (!std::ranges::is_sorted(keys, {}, &Keyframe::time)) {
        throw FormatError("the keys of a curve must be in order of time");
    }
}

}  // namespace quoits

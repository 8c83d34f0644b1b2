/*
 * Samples animation curves, looks them up by key, and finds places on a path by fraction of its
 * length. `Init` turns the points into ratios, which `GetPos` searches for the segment to blend
 * in. Resampling and `Split` both read the path through `GetPos`, so they need it filled first.
 * `GetPos2` needs an earlier `Split` for inner ratios.
 */
#include "foundation/curves.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/reflect/describe.h"
#include "foundation/geometry.h"

namespace quoits {
namespace {

/// A finer split would only use up the memory.
constexpr float kLeastSplitInterval = 1e-6F;

float Fraction(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

float MathematicsExtensions::Evaluate(float t, const Keyframe& keyframe0, const Keyframe& keyframe1) {
    return HermiteSegment(keyframe0, keyframe1, t);
}

Vec2 MathematicsExtensions::GetNearestPosition(Vec2 root, const std::vector<Vec2>& positions) {
    const std::optional<int> nearest = IndexOfNearest(root, positions);
    return nearest ? At(positions, *nearest) : root;
}

SampledAnimationCurve::SampledAnimationCurve(const AnimationCurve& ac, int samples) {
    if (samples < 2) throw ArgumentOutOfRangeError("samples");
    const float first = At(ac.keys, 0).time;
    for (int i = 0; i < samples; ++i) {
        // Five samples lie at 0, 0.25, 0.5, 0.75 and 1. Dividing by one less than the count puts
        // the last one on the end, and would divide by zero for a single sample.
        sampledFloat.push_back(ac.Evaluate(Lerp(first, ac.Duration(), Fraction(i, samples - 1))));
    }
}

QUOITS_TYPE(CurveItem, void, Key, Curve);
QUOITS_TYPE(CurveDatabase, void, Items);

// The pointer leads into `Items`, so it must not be kept across a change to that list.
const CurveItem* CurveDatabase::operator[](CurveEnum key) const {
    const auto item = std::ranges::find(Items, key, &CurveItem::Key);
    return item != Items.end() ? &*item : nullptr;
}

void ReparamaterizedPath::Init(std::vector<Vec2> points, int segmentCount) {
    Points = std::move(points);
    Length = 0;
    Ratios = {0};
    for (std::size_t i = 1; i < Points.size(); ++i) {
        Length += glm::distance(Points[i - 1], Points[i]);
        Ratios.push_back(Length);
    }
    // Running lengths 0, 3 and 4 become 0, 0.75 and 1. When all points coincide the ratios stay 0,
    // as dividing would give NaN.
    if (Length > 0) {
        for (float& ratio : Ratios) ratio /= Length;
    }
    if (segmentCount > 0) Resample(segmentCount);
}

// Collects into new lists because `GetPos` still reads the old ones during the loop. A count of 1
// keeps just the start.
void ReparamaterizedPath::Resample(int count) {
    std::vector<Vec2> points;
    std::vector<float> ratios;
    for (int i = 0; i < count; ++i) {
        ratios.push_back(Fraction(i, std::max(count - 1, 1)));
        points.push_back(GetPos(ratios.back()));
    }
    Points = std::move(points);
    Ratios = std::move(ratios);
}

Vec2 ReparamaterizedPath::GetPos(float ratio) const {
    if (ratio <= 0) return At(Points, 0);
    if (ratio >= 1) return At(Points, SizeOf(Points) - 1);
    for (int i = 1; i < SizeOf(Ratios); ++i) {
        // Earlier rounds have shown that `ratio` is not below the previous entry, so the divisor
        // is above 0 even where points repeat. With ratios 0, 0.75 and 1, a `ratio` of 0.5 blends
        // two thirds of the way along the first segment.
        if (ratio < Ratios[i]) {
            return Lerp(At(Points, i - 1), At(Points, i),
                        (ratio - Ratios[i - 1]) / (Ratios[i] - Ratios[i - 1]));
        }
    }
    Log::Error("There's something wrong : ratio={}", ratio);
    return {};
}

void ReparamaterizedPath::Split(float splitInterval) {
    // Written as a negation so that NaN is refused too.
    if (!(splitInterval >= kLeastSplitInterval)) throw ArgumentOutOfRangeError("splitInterval");
    SplitInterval = splitInterval;
    Points2.clear();
    const int count = CeilToInt(1 / splitInterval);
    for (int i = 0; i < count; ++i) Points2.push_back(GetPos(Fraction(i, count)));
}

Vec2 ReparamaterizedPath::GetPos2(float ratio) const {
    if (ratio <= 0 || ratio >= 1) return GetPos(ratio);
    // The minimum keeps a quotient that rounds up near the end from passing the last sample.
    return At(Points2, std::min(FloorToInt(ratio / SplitInterval), SizeOf(Points2) - 1));
}

}  // namespace quoits

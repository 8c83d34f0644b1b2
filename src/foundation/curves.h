#pragma once

#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/math/math.h"
#include "engine/tween/animation_curve.h"

namespace quoits {

namespace MathematicsExtensions {

/// The curve between two keys, at `t` from 0 (`keyframe0`) to 1 (`keyframe1`).
float Evaluate(float t, const Keyframe& keyframe0, const Keyframe& keyframe1);

/// The first of the nearest; `root` itself when there is none.
Vec2 GetNearestPosition(Vec2 root, const std::vector<Vec2>& positions);

}  // namespace MathematicsExtensions

/// A curve's values at even steps from its first key to its last, both included.
struct SampledAnimationCurve {
    std::vector<float> sampledFloat;

    /// Raises an error for a curve without keys, or fewer than two samples.
    SampledAnimationCurve(const AnimationCurve& ac, int samples);

    /// Frees the samples before the value itself goes.
    void Dispose() { sampledFloat = std::vector<float>(); }
};

BOOST_DEFINE_ENUM_CLASS(CurveEnum, JumpToTargetX, JumpToTargetY, JellyFishMove, MoveBack, Suicide,
                        Projectile1, MoveRandromAround)

struct CurveItem {
    CurveEnum Key = CurveEnum::JumpToTargetX;
    AnimationCurve Curve;
};

/// The settings asset of named curves.
struct CurveDatabase {
    std::vector<CurveItem> Items;

    /// The first item with that key; null when there is none.
    const CurveItem* operator[](CurveEnum key) const;
};

/// A line through points, on which a place is named by the fraction of the whole length that lies before it.
class ReparamaterizedPath {
public:
    std::vector<Vec2> Points;
    /// The fraction of the length at each point.
    std::vector<float> Ratios;
    float Length = 0;
    /// The samples that `Split` took.
    std::vector<Vec2> Points2;
    float SplitInterval = 1;

    /// A `segmentCount` above 0 replaces the points by that many at even distances, both ends included.
    void Init(std::vector<Vec2> points, int segmentCount = 0);
    /// On a path of no length, an inner `ratio` logs an error and gives (0, 0).
    Vec2 GetPos(float ratio) const;

    /// Takes samples at even distances, at most `splitInterval` of the length apart; the end is not one.
    void Split(float splitInterval);
    /// The sample for `ratio`, without blending.
    Vec2 GetPos2(float ratio) const;

private:
    void Resample(int count);
};

}  // namespace quoits

#pragma once

#include <array>

#include "foundation/point.h"

namespace quoits {

/// The way of a piece across one cell: from its centre to a side, straight through, or round a corner.
class PointDirectionMove {
public:
    enum class DirectionType { NONE, HALF, STRAIGHT, TURN, UNDEFINED };
    BOOST_DESCRIBE_NESTED_ENUM(DirectionType, NONE, HALF, STRAIGHT, TURN, UNDEFINED)

    /// Indexed by the number of a `PointDirection`.
    static const std::array<DirectionType, 16> DirectionTypePerBitmask;
    static constexpr float kDefaultCurveAnchorRate = -0.05F;

    quoits::Point Point;
    PointDirection Direction = PointDirection::NONE;
    bool Reverse = false;

    PointDirectionMove(quoits::Point point, PointDirection direction, bool reverse,
                       float curveAnchorRate = kDefaultCurveAnchorRate);

    /// `curveAnchorRate` draws the bend of a corner from the centre towards that corner, in cell sizes.
    void Set(quoits::Point point, PointDirection direction, bool reverse,
             float curveAnchorRate = kDefaultCurveAnchorRate);

    /// Where the piece is, for an `interval` from 0 to 1; the origin when the direction has no way.
    Vec3 GetPos(float interval) const;
    /// The length of the way, roughly, in cell sizes.
    float GetSpeedRate() const;
    PointDirection GetDirection() const { return Direction; }
    bool GetReverse() const { return Reverse; }

    /// The quadratic curve from `a` to `c`; `t` is held to 0..1.
    static Vec2 Bezier(Vec2 a, Vec2 b, Vec2 c, float t);

private:
    float _curveAnchorRate = kDefaultCurveAnchorRate;
    Vec2 _startPos;
    Vec2 _endPos;
    Vec2 _curvePos;
};

namespace PointExtension {

/// The way across `point` of a path that comes from `previous` and goes on to `next`. A path that makes no
/// sense is logged and has the direction `NONE`.
PointDirectionMove GetDirectionMove(Point point, const std::optional<Point>& previous,
                                    const std::optional<Point>& next,
                                    float curveAnchorRate = PointDirectionMove::kDefaultCurveAnchorRate);

}  // namespace PointExtension
}  // namespace quoits

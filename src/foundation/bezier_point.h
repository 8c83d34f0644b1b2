#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/math.h"

// A function that takes a `WaveMatrix` has a form without it, for the current one. Those forms are defined in
// core/wave_positions.cpp, where the current one is known.

namespace quoits {

struct WaveMatrix;

/// A point of a Bezier path, in world units. The anchors are measured from it, towards its neighbours.
struct BezierPointVector3 {
    Vec3 Point;
    Vec3 PreAnchor;
    Vec3 NextAnchor;

    std::string ToStr() const;

    /// The mean of the chord and the control polygon.
    static float estimateArcLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
    static float estimateArcLength(const BezierPointVector3& first, const BezierPointVector3& second);
};

/// A point of a Bezier path, in cells of the wave matrix. The anchors are measured from it. Equality and
/// arithmetic concern `Point` alone; a result has the anchors of its left operand.
struct BezierPoint {
    Vec2Int Point;
    Vec2Int Anchor1;
    Vec2Int Anchor2;

    BezierPoint() = default;
    BezierPoint(int x, int y) : Point(x, y) {}

    /// The nearest cell to a world position. Raises an error for a matrix whose cells have no size.
    static BezierPoint FromVector(Vec2 position, const WaveMatrix& matrix);
    static BezierPoint FromVector(Vec2 position);
    static BezierPoint FromVector(float x, float y) { return FromVector({x, y}); }

    BezierPointVector3 ToBezierPointVector3(const WaveMatrix& matrix) const;
    BezierPointVector3 ToBezierPointVector3() const;
    std::array<int, 6> ToIntArray() const;

    /// A copy, moved by that many cells.
    BezierPoint Clone(int a = 0, int b = 0) const { return *this + Vec2Int(a, b); }
    BezierPoint CloneFlipX() const { return *this * Vec2Int(-1, 1); }
    BezierPoint CloneFlipY() const { return *this * Vec2Int(1, -1); }
    void FlipX() { *this = CloneFlipX(); }
    void FlipY() { *this = CloneFlipY(); }
    /// A copy whose anchors are mirrored in x.
    BezierPoint FlipAnchor() const;

    BezierPoint operator+(Vec2Int offset) const { return WithPoint(Point + offset); }
    BezierPoint operator-(Vec2Int offset) const { return WithPoint(Point - offset); }
    BezierPoint operator*(Vec2Int factors) const { return WithPoint(Point * factors); }
    BezierPoint operator+(const BezierPoint& other) const { return *this + other.Point; }
    BezierPoint operator-(const BezierPoint& other) const { return *this - other.Point; }

    bool operator==(const BezierPoint& other) const { return Point == other.Point; }
    bool Equals(const BezierPoint* other) const { return other != nullptr && *this == *other; }
    std::size_t GetHashCode() const;

private:
    BezierPoint WithPoint(Vec2Int point) const;
};

namespace VarnExtensions {

inline std::vector<BezierPoint> Clone(const std::vector<BezierPoint>& points) {
    return points;
}

}  // namespace VarnExtensions

/// From cells of the wave matrix to world units.
namespace MyGameExtensions {

Vec3 ToWavePosition(Vec2Int cell, const WaveMatrix& matrix);
Vec3 ToWavePosition(Vec2Int cell);
Vec3 ToWavePosition(const BezierPoint& point);
Vec2 ToWavePosition2(const BezierPoint& point);

}  // namespace MyGameExtensions

}  // namespace quoits

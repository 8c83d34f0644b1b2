/*
 * Converts path points between cells of the wave matrix and world units, and estimates the length
 * of a curve between two of them. Cells are multiplied by the matrix's `Distance`; the way back
 * divides by it and rounds.
 */
#include "foundation/bezier_point.h"

#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "foundation/point_records.h"

namespace quoits {

QUOITS_TYPE(BezierPointVector3, void, Point, PreAnchor, NextAnchor);
QUOITS_TYPE(BezierPoint, void, Point, Anchor1, Anchor2);

std::string BezierPointVector3::ToStr() const {
    return fmt::format("{} {} {}", ToText(Point), ToText(PreAnchor), ToText(NextAnchor));
}

float BezierPointVector3::estimateArcLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    // The curve is no shorter than its chord and no longer than its polygon. For (0, 0), (0, 3),
    // (4, 3) and (4, 0) that is 4 and 10, so the estimate is 7.
    const float polygon = glm::distance(p0, p1) + glm::distance(p1, p2) + glm::distance(p2, p3);
    return (glm::distance(p0, p3) + polygon) / 2;
}

float BezierPointVector3::estimateArcLength(const BezierPointVector3& first,
                                            const BezierPointVector3& second) {
    return estimateArcLength(first.Point, first.Point + first.NextAnchor, second.Point + second.PreAnchor,
                             second.Point);
}

BezierPoint BezierPoint::FromVector(Vec2 position, const WaveMatrix& matrix) {
    if (matrix.Distance.x == 0 || matrix.Distance.y == 0) throw ArgumentOutOfRangeError("Distance");
    const Vec2 cell = position / matrix.Distance;
    return {RoundToInt(cell.x), RoundToInt(cell.y)};
}

BezierPointVector3 BezierPoint::ToBezierPointVector3(const WaveMatrix& matrix) const {
    using MyGameExtensions::ToWavePosition;
    // Anchors are offsets, yet convert like points, because the conversion only scales.
    return {ToWavePosition(Point, matrix), ToWavePosition(Anchor1, matrix), ToWavePosition(Anchor2, matrix)};
}

std::array<int, 6> BezierPoint::ToIntArray() const {
    return {Point.x, Point.y, Anchor1.x, Anchor1.y, Anchor2.x, Anchor2.y};
}

BezierPoint BezierPoint::FlipAnchor() const {
    BezierPoint flipped = *this;
    // Point stays where it is, whereas CloneFlipX mirrors Point and keeps the anchors.
    flipped.Anchor1.x = -Anchor1.x;
    flipped.Anchor2.x = -Anchor2.x;
    return flipped;
}

std::size_t BezierPoint::GetHashCode() const {
    // Leaves out the anchors, as equality does, so that equal points hash alike.
    return std::hash<quoits::Point>()({Point.x, Point.y});
}

BezierPoint BezierPoint::WithPoint(Vec2Int point) const {
    BezierPoint moved = *this;
    moved.Point = point;
    return moved;
}

Vec3 MyGameExtensions::ToWavePosition(Vec2Int cell, const WaveMatrix& matrix) {
    return {Vec2(cell) * matrix.Distance, 0};
}

}  // namespace quoits

// The forms of the wave functions that use the current wave matrix.

#include "core/kernel.h"
#include "foundation/bezier_point.h"

namespace quoits {

BezierPoint BezierPoint::FromVector(Vec2 position) {
    return FromVector(position, GameManager::WaveMatrix());
}

BezierPointVector3 BezierPoint::ToBezierPointVector3() const {
    return ToBezierPointVector3(GameManager::WaveMatrix());
}

namespace MyGameExtensions {

Vec3 ToWavePosition(Vec2Int cell) {
    return ToWavePosition(cell, GameManager::WaveMatrix());
}

Vec3 ToWavePosition(const BezierPoint& point) {
    return ToWavePosition(point.Point);
}

Vec2 ToWavePosition2(const BezierPoint& point) {
    return ToWavePosition(point);
}

}  // namespace MyGameExtensions
}  // namespace quoits

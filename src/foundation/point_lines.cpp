/*
 * Stretches, turns and places a `RectTransform` so that it spans two positions; the overloads for
 * points and rectangles only look up the positions.
 */
#include "foundation/point_lines.h"

#include "engine/scene/transform.h"
#include "foundation/geometry.h"

namespace quoits::PointExtension {

void DrawLine(RectTransform& line, Vec3 pos1, Vec3 pos2) {
    line.sizeDelta.Change().x = glm::distance(pos1, pos2);
    line.localRotation = RotationZ(MyVectorExtensions::Angle(pos1 - pos2).z);
    // The line is placed by its midpoint: ends at (0, 0) and (4, 0) give a width of 4 and a
    // position of (2, 0).
    line.SetLocalPosition(MyVectorExtensions::RemoveZ((pos1 + pos2) / 2.0F));
}

void DrawLine(RectTransform& line, Point point1, Point point2) {
    DrawLine(line, point1.GetPos(), point2.GetPos());
}

void RectDrawLine(RectTransform& line, const RectTransform& rect1, const RectTransform& rect2) {
    DrawLine(line, rect1.LocalPosition(), rect2.LocalPosition());
}

}  // namespace quoits::PointExtension

#pragma once

#include "foundation/point.h"

namespace quoits {

class RectTransform;

namespace PointExtension {

/// Lays `line` from one position to the other in its parent's space: its length is its width, and its
/// height stays.
void DrawLine(RectTransform& line, Vec3 pos1, Vec3 pos2);
void DrawLine(RectTransform& line, Point point1, Point point2);
void RectDrawLine(RectTransform& line, const RectTransform& rect1, const RectTransform& rect2);

}  // namespace PointExtension
}  // namespace quoits

#pragma once

#include <gmock/gmock.h>

#include "engine/base/shown.h"
#include "engine/math/math.h"

namespace quoits {

/// Matches a `Vec2` or a `Vec3` within a ten-thousandth of that point.
MATCHER_P3(IsAt, x, y, z, "") {
    Vec3 point;
    const auto& at = Unshown(arg);
    for (int axis = 0; axis < at.length(); ++axis) point[axis] = at[axis];
    *result_listener << "which is " << testing::PrintToString(std::tuple(point.x, point.y, point.z));
    return glm::distance(point, Vec3(x, y, z)) < 1e-4F;
}

inline auto IsAt(double x, double y) {
    return IsAt(x, y, 0);
}

}  // namespace quoits

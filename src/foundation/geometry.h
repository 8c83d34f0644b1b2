#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/error.h"
#include "engine/scene/transform.h"

/// Directions and rotations in the plane. Angles are degrees, counter-clockwise from the x axis.
namespace quoits {

/// The first of the nearest `points`, among those that `accepts` when it is given.
std::optional<int> IndexOfNearest(Vec2 root, const std::vector<Vec2>& points,
                                  const std::function<bool(Vec2)>& accepts = {});

namespace detail {

/// Only points that lie within `limitAngle` around the up direction of `current` count, unless that is 0 or a
/// full turn.
std::optional<int> IndexOfNearestAhead(Vec2 root, const std::vector<Vec2>& points, const Quat& current,
                                       float limitAngle);

template <std::derived_from<Component> T>
std::vector<Vec2> PositionsOf(const std::vector<Ref<T>>& components) {
    std::vector<Vec2> positions;
    positions.reserve(components.size());
    for (const Ref<T>& component : components) positions.emplace_back(component->GetTransform().Position());
    return positions;
}

}  // namespace detail

namespace VarnExtensions {

/// The direction from `current` to `target`, plus `addDegree`.
float GetRotateEulerZ(Vec2 current, Vec2 target, float addDegree = 0);
Quat GetRotateQuaternion(Vec2 current, Vec2 target, float addDegree = 0);
/// How far, from 0 to 180, something turned by `currentZ` must turn for its up direction to point at
/// `target`. `addDegree` has no effect.
float GetDistanceRotateEulerZ(Vec2 current, Vec2 target, float currentZ, float addDegree = 0);

/// Angles about x, y and z.
Vec3 ToEuler(Vec2 vector, float addDegree = 0);
/// The rotation that turns "down" towards `direction`; none for no direction.
Quat ToQuaternion(Vec2 direction);

/// `current`, turned by at most `maxDeltaDegree` towards the part of `target` that is about z.
Quat GetRotateTo(const Quat& current, const Quat& target, float maxDeltaDegree);
/// Turns its up direction towards `targetPosition`, by at most `maxDegree`. `upward` has no effect.
void RotateTo(Transform& transform, Vec2 targetPosition, float maxDegree, bool upward = true);
/// These two set the rotation that `ToQuaternion` gives.
void RotateAt(Transform& transform, const Transform& target);
void RotateAt(Transform& transform, Vec2 localTarget);

Vec3 CenterOfVector(Vec2 from, Vec2 to);

/// The rotation towards the nearest point, plus `addDegree`; `current` when there is none. A `limitAngle`
/// between 0 and 360 looks only that wide around the up direction of `current`.
Quat GetQuaternionToNearest(Vec2 root, const std::vector<Vec2>& points, const Quat& current,
                            float limitAngle = 0, float addDegree = 0);

template <std::derived_from<Component> T>
Quat GetQuaternionToNearest(Vec2 root, const std::vector<Ref<T>>& components, const Quat& current,
                            float limitAngle = 0, float addDegree = 0) {
    return GetQuaternionToNearest(root, detail::PositionsOf(components), current, limitAngle, addDegree);
}

template <class T>
struct Nearest {
    /// Unset when there is none; `nearestPosition` is then the root.
    Ref<T> found;
    Vec2 nearestPosition;
    Quat rotation;
};

/// The search of `GetQuaternionToNearest`, with all that it finds.
template <std::derived_from<Component> T>
Nearest<T> GetNearestPositions2(Vec2 root, const std::vector<Ref<T>>& components, const Quat& current,
                                float limitAngle = 0, float addDegree = 0) {
    const std::vector<Vec2> points = detail::PositionsOf(components);
    const std::optional<int> index = detail::IndexOfNearestAhead(root, points, current, limitAngle);
    const Vec2 position = index ? At(points, *index) : root;
    return {index ? At(components, *index) : nullptr, position,
            GetRotateQuaternion(root, position, addDegree)};
}

}  // namespace VarnExtensions

namespace MyVectorExtensions {

/// The direction of the reversed vector, as angles about x, y and z.
Vec3 Angle(Vec2 vector);
/// The mean; zero for an empty list.
Vec3 CenterOfVectors(const std::vector<Vec3>& vectors);
Vec3 RemoveZ(Vec3 vector);

}  // namespace MyVectorExtensions

namespace MyQuaternionExtensions {

/// How far from no rotation the two are together (one after the other), from 0 to 180.
float GetDistanceZ(const Quat& q1, const Quat& q2);

}  // namespace MyQuaternionExtensions

}  // namespace quoits

/*
 * Finds nearest points and turns directions in the plane into rotations about z. `ToEuler`
 * supplies the angle of a direction, and the rotation helpers add an offset that decides which
 * side of the object faces the target. The nearest-point search takes an optional filter, through
 * which the angle limit is applied.
 */
#include "foundation/geometry.h"

#include <cmath>
#include <numeric>

namespace quoits {
namespace {

/// Points this far away are never the nearest.
constexpr float kOutOfReach = 2147483648.0F;
/// Added to a direction, it gives the rotation that turns "up" that way.
constexpr float kUpward = -90;

/// The size of the smallest turn that does what a turn by `degrees` does.
float ShortestTurn(float degrees) {
    // `remainder` goes to the nearest multiple of 360: 350 becomes -10 and so 10, and 190 becomes
    // 170.
    return std::abs(std::remainder(degrees, 360.0F));
}

}  // namespace

std::optional<int> IndexOfNearest(Vec2 root, const std::vector<Vec2>& points,
                                  const std::function<bool(Vec2)>& accepts) {
    std::optional<int> nearest;
    float least = kOutOfReach;
    for (int i = 0; i < SizeOf(points); ++i) {
        const float distance = glm::distance(root, points[i]);
        // The strict comparison keeps the earlier of two equally near points. The filter comes
        // second, so it runs just for points that would win.
        if (distance < least && (!accepts || accepts(points[i]))) {
            nearest = i;
            least = distance;
        }
    }
    return nearest;
}

std::optional<int> detail::IndexOfNearestAhead(Vec2 root, const std::vector<Vec2>& points,
                                               const Quat& current, float limitAngle) {
    if (limitAngle <= 0 || limitAngle >= 360) return IndexOfNearest(root, points);
    return IndexOfNearest(root, points, [&](Vec2 point) {
        // The limit spans both sides of the up direction, hence the half: 90 admits points less
        // than 45 degrees to either side.
        return VarnExtensions::GetDistanceRotateEulerZ(root, point, EulerZ(current)) < limitAngle / 2;
    });
}

namespace VarnExtensions {

// Equal points give a zero vector, for which `atan2` yields 0, so the result is `addDegree` alone.
float GetRotateEulerZ(Vec2 current, Vec2 target, float addDegree) {
    return ToEuler(target - current, addDegree).z;
}

Quat GetRotateQuaternion(Vec2 current, Vec2 target, float addDegree) {
    return RotationZ(GetRotateEulerZ(current, target, addDegree));
}

float GetDistanceRotateEulerZ(Vec2 current, Vec2 target, float currentZ, float /*addDegree*/) {
    return ShortestTurn(GetRotateEulerZ(current, target, kUpward) - currentZ);
}

Vec3 ToEuler(Vec2 vector, float addDegree) {
    return {0, 0, std::atan2(vector.y, vector.x) * kRadiansToDegrees + addDegree};
}

Quat ToQuaternion(Vec2 direction) {
    // A direction of (0, -1) has the angle -90, and the added 90 makes that no turn. The zero
    // vector is caught first, as it would otherwise come out as a turn of 90.
    return direction == Vec2() ? Quat() : RotationZ(ToEuler(direction, -kUpward).z);
}

Quat GetRotateTo(const Quat& current, const Quat& target, float maxDeltaDegree) {
    // Dropping x and y leaves the turn about z, and normalizing restores the unit length that the
    // next steps need.
    const Quat flat = glm::normalize(Quat(target.w, 0, 0, target.z));
    // A quaternion holds half the angle, hence the 2. Its negative is the same rotation, hence the
    // absolute value. The clamp stops a rounded product above 1 from making `acos` return NaN.
    const float apart = 2 * std::acos(Clamp01(std::abs(glm::dot(current, flat)))) * kRadiansToDegrees;
    // Zero is tested by itself so that a negative limit cannot lead to a division by zero below.
    if (apart == 0 || apart <= maxDeltaDegree) return flat;
    // With 90 degrees to go and a limit of 30, this covers a third of the way.
    return glm::normalize(glm::slerp(current, flat, maxDeltaDegree / apart));
}

void RotateTo(Transform& transform, Vec2 targetPosition, float maxDegree, bool /*upward*/) {
    const Quat facing = GetRotateQuaternion(transform.Position(), targetPosition, kUpward);
    transform.SetRotation(GetRotateTo(transform.Rotation(), facing, maxDegree));
}

void RotateAt(Transform& transform, const Transform& target) {
    RotateAt(transform, target.Position() - transform.Position());
}

void RotateAt(Transform& transform, Vec2 localTarget) {
    transform.SetRotation(ToQuaternion(localTarget));
}

Vec3 CenterOfVector(Vec2 from, Vec2 to) {
    return {(from + to) / 2.0F, 0};
}

Quat GetQuaternionToNearest(Vec2 root, const std::vector<Vec2>& points, const Quat& current, float limitAngle,
                            float addDegree) {
    const std::optional<int> index = detail::IndexOfNearestAhead(root, points, current, limitAngle);
    return index ? GetRotateQuaternion(root, At(points, *index), addDegree) : current;
}

}  // namespace VarnExtensions

namespace MyVectorExtensions {

Vec3 Angle(Vec2 vector) {
    // Negating both parts turns the direction half round: (0, 1) gives -90.
    return {0, 0, std::atan2(-vector.y, -vector.x) * (180 / kPi)};
}

Vec3 CenterOfVectors(const std::vector<Vec3>& vectors) {
    if (vectors.empty()) return {};
    return std::accumulate(vectors.begin(), vectors.end(), Vec3()) / static_cast<float>(vectors.size());
}

Vec3 RemoveZ(Vec3 vector) {
    return {Vec2(vector), 0};
}

}  // namespace MyVectorExtensions

float MyQuaternionExtensions::GetDistanceZ(const Quat& q1, const Quat& q2) {
    // The product adds the turns: about z, 90 and 300 make 390, which is 30 from none, while 40
    // and -40 cancel to 0.
    return ShortestTurn(EulerZ(q2 * q1));
}

}  // namespace quoits

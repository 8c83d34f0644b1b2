/*
 * Ties the movable properties of transforms to the general tweens `To` and `Field`. Properties
 * with a getter and a setter go through `To`, so each step calls the setter, while plain fields
 * such as `localScale` go through `Field`. The transform is always the tween's target as well, and
 * that keeps the raw references held by the callbacks from being used after it is destroyed.
 */
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace quoits::Tweens {
namespace {

template <class Target, class T>
Tween Through(Target& target, T (Target::*get)() const, void (Target::*set)(T), T to, float duration) {
    return To(target, std::bind_front(get, &target), std::bind_front(set, &target), to, duration);
}

// Each write reads the whole position afresh and replaces one component, so an x tween and a y
// tween can share a rectangle: if y has become 50 meanwhile, the x write keeps 50.
Tween AnchoredMoveAlong(int axis, RectTransform& target, float to, float duration) {
    const auto get = [&target, axis] { return target.AnchoredPosition()[axis]; };
    const auto set = [&target, axis](float value) {
        Vec2 position = target.AnchoredPosition();
        position[axis] = value;
        target.SetAnchoredPosition(position);
    };
    return To(target, get, set, to, duration);
}

}  // namespace

Tween Move(Transform& target, Vec3 to, float duration) {
    return Through(target, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween LocalMove(Transform& target, Vec3 to, float duration) {
    return Through(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween AnchoredMove(RectTransform& target, Vec2 to, float duration) {
    return Through(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to,
                   duration);
}

Tween AnchoredMoveX(RectTransform& target, float to, float duration) {
    return AnchoredMoveAlong(0, target, to, duration);
}

Tween AnchoredMoveY(RectTransform& target, float to, float duration) {
    return AnchoredMoveAlong(1, target, to, duration);
}

Tween Scale(Transform& target, Vec3 to, float duration) {
    return Field(target, target.localScale, to, duration);
}

// The angles become a quaternion before blending, so full turns are lost: from 0, a target of 270
// turns 90 degrees backwards, and 360 does not turn at all.
Tween Rotate(Transform& target, Vec3 to, float duration) {
    return To(target, std::bind_front(&Transform::Rotation, &target),
              std::bind_front(&Transform::SetRotation, &target), Quat(to * kDegreesToRadians), duration);
}

Tween Size(RectTransform& target, Vec2 to, float duration) {
    return Field(target, target.sizeDelta, to, duration);
}

}  // namespace quoits::Tweens

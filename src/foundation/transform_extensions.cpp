/*
 * Moves transforms in world or local space through one shared routine; the public functions merely
 * choose the space and whether the result is a routine or a stream. The two position helpers are
 * the single place where a space is turned into a getter or setter, and the path tweens use them
 * as well. The routine holds a reference to the transform across frames, so the transform must
 * outlive it.
 */
#include "foundation/transform_extensions.h"

#include <utility>

#include "engine/reflect/describe.h"
#include "engine/rx/time.h"
#include "engine/scene/transform.h"

namespace quoits {
namespace {

Routine MoveIn(Space space, Transform& transform, Vec3 destination, float speed,
               std::optional<AnimationCurve> curve) {
    const Vec3 start = PositionIn(space, transform);
    // Only x and y count: from (0, 0) to (3, 4) is 5 units, which at a `speed` of 0.2 takes 1
    // second. A move along z alone has a duration of 0 and jumps.
    const float duration = glm::distance(Vec2(start), Vec2(destination)) * speed;
    // The test for a duration above 0 also keeps the division below from dividing by zero. Time is
    // added before the placement, so the first step already moves the transform.
    for (float elapsed = 0; duration > 0 && !Time::Reached(elapsed, duration);) {
        elapsed += Time::Delta();
        const float time = elapsed / duration;
        SetPositionIn(space, transform, Lerp(start, destination, curve ? curve->Evaluate(time) : time));
        co_await EndOfFrame{};
    }
    // The last step of the loop may have a progress above 1, and a curve need not end at 1, so the
    // end is set outright.
    SetPositionIn(space, transform, destination);
}

Observable<Unit> MoveAsObservable(Space space, Transform& transform, Vec3 destination, float speed) {
    // The transform is passed beside the lambda, which captures it by reference; everything else
    // is captured by value.
    return Streams::FromRoutine(&transform,
                                [=, &transform] { return MoveIn(space, transform, destination, speed, {}); });
}

Vec3 SetLocalAxis(Transform& transform, int axis, float value) {
    // Going through `Vec2` drops z: setting axis 0 of (5, 7, 9) to 2 gives (2, 7, 0).
    Vec3 position(Vec2(transform.LocalPosition()), 0);
    position[axis] = value;
    transform.SetLocalPosition(position);
    return position;
}

}  // namespace

Vec3 PositionIn(Space space, const Transform& transform) {
    return space == Space::Local ? transform.LocalPosition() : transform.Position();
}

void SetPositionIn(Space space, Transform& transform, Vec3 position) {
    if (space == Space::Local) {
        transform.SetLocalPosition(position);
    } else {
        transform.SetPosition(position);
    }
}

namespace MyTransformExtensions {

Routine RxMove(Transform& transform, Vec3 destination, float speed, std::optional<AnimationCurve> curve) {
    return MoveIn(Space::World, transform, destination, speed, std::move(curve));
}

Routine RxLocalMove(Transform& transform, Vec3 destination, float speed,
                    std::optional<AnimationCurve> curve) {
    return MoveIn(Space::Local, transform, destination, speed, std::move(curve));
}

Observable<Unit> RxMoveAsObservable(Transform& transform, Vec3 destination, float speed) {
    return MoveAsObservable(Space::World, transform, destination, speed);
}

Observable<Unit> RxLocalMoveAsObservable(Transform& transform, Vec3 destination, float speed) {
    return MoveAsObservable(Space::Local, transform, destination, speed);
}

Vec3 SetLocalX(Transform& transform, float localX) {
    return SetLocalAxis(transform, 0, localX);
}

Vec3 SetLocalY(Transform& transform, float localY) {
    return SetLocalAxis(transform, 1, localY);
}

}  // namespace MyTransformExtensions

QUOITS_TYPE(AnchorCenterOfRotateObject, void, targetRotate, anchorX1, anchorX2);

void AnchorCenterOfRotateObject::AnchorX() const {
    // Anchors at x 2 and x 6 put the target at 4. All positions here are world positions.
    const float middle = (anchorX1->Position().x + anchorX2->Position().x) / 2;
    targetRotate->SetPosition({middle, targetRotate->Position().y, 0});
}

}  // namespace quoits

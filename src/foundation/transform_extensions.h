#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/rx/routine.h"
#include "engine/tween/animation_curve.h"

namespace quoits {

class Transform;

/// Which of a transform's two positions is meant.
enum class Space { World, Local };

Vec3 PositionIn(Space space, const Transform& transform);
void SetPositionIn(Space space, Transform& transform, Vec3 position);

namespace MyTransformExtensions {

/// Moves in a straight line and ends exactly at `destination`, whatever `curve` does to the progress. `speed`
/// is seconds for each unit of distance in x and y: more is slower.
Routine RxMove(Transform& transform, Vec3 destination, float speed, std::optional<AnimationCurve> curve = {});
Routine RxLocalMove(Transform& transform, Vec3 destination, float speed,
                    std::optional<AnimationCurve> curve = {});
Observable<Unit> RxMoveAsObservable(Transform& transform, Vec3 destination, float speed);
Observable<Unit> RxLocalMoveAsObservable(Transform& transform, Vec3 destination, float speed);

/// These two also set z to 0, and give the new local position.
Vec3 SetLocalX(Transform& transform, float localX);
Vec3 SetLocalY(Transform& transform, float localY);

}  // namespace MyTransformExtensions

/// Keeps an object halfway between two others that turn.
struct AnchorCenterOfRotateObject {
    Ref<Transform> targetRotate;
    Ref<Transform> anchorX1;
    Ref<Transform> anchorX2;

    /// Centres the target's world x between the anchors; it keeps its y, and z becomes 0.
    void AnchorX() const;
};

}  // namespace quoits

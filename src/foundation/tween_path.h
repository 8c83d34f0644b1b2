#pragma once

#include <memory>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/math/math.h"
#include "engine/rx/routine.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

namespace quoits {

class Transform;

/// The eases of a path move: those of `Ease` under numbers of their own, and a spring.
BOOST_DEFINE_ENUM_CLASS(EaseEnum, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic, EaseOutCubic,
                        EaseInOutCubic, EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint, EaseOutQuint,
                        EaseInOutQuint, EaseInSine, EaseOutSine, EaseInOutSine, EaseInExpo, EaseOutExpo,
                        EaseInOutExpo, EaseInCirc, EaseOutCirc, EaseInOutCirc, Linear, Spring, EaseInBounce,
                        EaseOutBounce, EaseInOutBounce, EaseInBack, EaseOutBack, EaseInOutBack, EaseInElastic,
                        EaseOutElastic, EaseInOutElastic)

/// The progress at `time`, which is held to 0..1.
float Eased(EaseEnum ease, float time);

/// One straight segment of an `RxTweenPath`. Times are seconds of game time.
struct RxTweenEnumeratorData {
    Ref<Transform> Target;
    bool IsLocal = false;
    Vec2 From;
    Vec2 To;
    /// Takes the duration from `Speed`, in units a second, instead of `Duration`.
    bool UseSpeed = false;
    float Speed = 0;
    float Duration = 0;
    /// Waited at `From`. The move then starts from wherever the target is.
    float DelayBefore = 0;
    /// Has no effect on the move.
    float DelayAfter = 0;
    /// Shapes the progress with `Curve` instead of `Ease`. Either way the target stays on the segment.
    bool UseCurve = false;
    EaseEnum Ease = EaseEnum::Linear;
    AnimationCurve Curve;
    /// Called after each placement of the move, the one at `To` included.
    Action OnUpdate;
    Action OnFinish;
};

/// One segment of a `TweenPath`, from wherever the target is.
struct TweenEnumeratorData {
    bool IsLocal = false;
    Vec3 To;
    /// In units a second.
    float Speed = 0;
    float DelayBefore = 0;
    float DelayAfter = 0;
    quoits::Ease Ease = quoits::Ease::Linear;
    Action OnUpdate;
    Action OnFinish;
};

namespace VarnExtensions {

/// Runs the segments one after another, with no frame between them and z at 0. Stopping the routine leaves
/// the target where it is, without `OnFinish`; so does the target's destruction.
Routine RxTweenPath(std::vector<RxTweenEnumeratorData> segments);
/// The same over segments that the caller may still change while they run.
Routine RxTweenPath(std::vector<std::shared_ptr<const RxTweenEnumeratorData>> segments);

/// Hands each segment to a tween, and waits for it.
Routine TweenPath(Transform& target, std::vector<TweenEnumeratorData> segments);

}  // namespace VarnExtensions

}  // namespace quoits

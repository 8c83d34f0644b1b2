/*
 * Runs an endless loop in which clocks turn game time into a phase from 0 to 1, and the phase
 * picks a value between a channel's two ends. An in starts the loop under a subscription of its
 * own, apart from the stream that the caller waits for. The loop ends when `_stop` is found raised
 * after a step or when that subscription is disposed of.
 */
#include "animation/rx_idle_animator.h"

#include <cmath>

#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/rx/time.h"

namespace quoits {

QUOITS_TYPE(RxIdleAnimator, BaseRxAnimator, StartOnEnable, WaitToOut, Scale, ScaleLoopType, ScaleFrom,
            ScaleTo, ScaleCurve, ScaleTime, Fade, FadeLoopType, FadeFrom, FadeTo, FadeTime, FadeCurve, Rotate,
            RotateLoopType, RotateFrom, RotateTo, RotateTime, RotateCurve, Move, MoveLoopType, MoveFrom,
            MoveTo, MoveTime, MoveCurve, IdleTime);

class RxIdleAnimator::Clock {
public:
    /// Adds this frame's time. Returns whether that began a new period.
    bool Advance(float period) {
        // The period is a divisor below, both for the remainder and for the phase.
        if (period <= 0) throw ArgumentError("the period of an idle loop must be positive");
        _time += Time::Delta();
        // Strictly greater, so a time exactly on the period still shows phase 1.
        const bool wrapped = _time > period;
        if (wrapped) {
            // Carries the excess over: with a period of 1, a time of 1.2 goes on from 0.2, so the
            // rhythm doesn't drift with the frame rate.
            _time = std::fmod(_time, period);
            _evenPeriod = !_evenPeriod;
        }
        _phase = _time / period;
        return wrapped;
    }

    template <class T>
    T Sample(const T& from, const T& to, const AnimationCurve& curve, AnimatorLoopType type) const {
        // The first period runs forwards. In the second, phase 0.2 reads the curve at 0.8, so the
        // curve itself is played in reverse.
        const bool backwards = _evenPeriod && type == AnimatorLoopType::PingPong;
        return Lerp(from, to, curve.Evaluate(backwards ? 1 - _phase : _phase));
    }

private:
    float _time = 0;
    float _phase = 0;
    bool _evenPeriod = false;
};

struct RxIdleAnimator::Clocks {
    Clock scale;
    Clock fade;
    Clock rotate;
    Clock move;
};

void RxIdleAnimator::Register() {
    BaseRxAnimator::Register();
    _originSize = *GetTransform().localScale;
    _startRotation = GetTransform().localRotation;
    // Needed even when `Fade` is off, because a shared period fades regardless and every reset
    // sets the alpha.
    _fadeTarget = FadeTarget(Object());
    _startAlpha = _fadeTarget.Alpha();
}

void RxIdleAnimator::OnEnable() {
    if (StartOnEnable && !IsSwitchingOn()) Animator_In();
}

void RxIdleAnimator::ResetAnimation(bool setActive) {
    BaseRxAnimator::ResetAnimation(setActive);
    _stop = true;
    GetTransform().localScale = {_originSize, 0};
    GetTransform().localRotation = _startRotation;
    _fadeTarget.SetAlpha(_startAlpha);
}

void RxIdleAnimator::Animator_In() {
    _dispose.Dispose();
    _dispose = IO_AnimatorIn().Subscribe();
}

void RxIdleAnimator::Animator_Out() {
    BaseRxAnimator::Animator_Out();
    _dispose.Dispose();
    ResetAnimation();
}

Routine RxIdleAnimator::DoAnimate_Loop() {
    return Loop(true);
}

Routine RxIdleAnimator::ThisDoAnimate_In() {
    ResetAnimation();
    // The reset's `_stop` isn't enough: an old loop still in its delay would clear it and run
    // beside the new one.
    _loop.Dispose();
    _loop = OwnUntilDisabled(StartRoutine(DoAnimate_Loop()));
    co_await NextFrame{};
}

Routine RxIdleAnimator::ThisDoAnimate_Out() {
    // A loop that is still in its delay would overlook `_stop`.
    _loop.Dispose();
    co_await NextFrame{};
    // An in during that frame puts a new loop here, which must be left running.
    if (_loop.IsDisposed()) ComeToRest();
}

Routine RxIdleAnimator::ThisDoAnimate_InThenOut() {
    ResetAnimation();
    Routine loop = Loop(false);
    co_await loop;
}

Routine RxIdleAnimator::Loop(bool withMove) {
    CheckRegister();
    BeginMoving(RxAnimatorState::MovingIn);
    if (DeactiveAfterOut) SwitchOn();
    co_await Seconds{DelayBeforeIn};
    // The clocks belong to this run, so every loop begins at phase 0 and forwards.
    Clocks own;
    Clock shared;
    // Lowered only after the delay, since the reset before an in has just raised it.
    for (_stop = false; !_stop;) {
        if (IdleTime < 0) {
            StepChannels(own, withMove);
        } else {
            // The clock stands still during the hold. With a period of 2, a step to 2.1 holds,
            // then goes on from phase 0.05.
            if (shared.Advance(IdleTime) && DelayBeforeOut > 0) {
                GetTransform().localScale = ScaleTo;
                _fadeTarget.SetAlpha(FadeTo);
                co_await Seconds{DelayBeforeOut};
            }
            ShowScale(shared);
            ShowFade(shared);
        }
        co_await EndOfFrame{};
    }
    ComeToRest();
}

void RxIdleAnimator::StepChannels(Clocks& clocks, bool withMove) {
    if (Scale) {
        // Each channel keeps its own period: with `ScaleTime` 1 and `RotateTime` 3, scale passes
        // three periods in one of rotation.
        clocks.scale.Advance(ScaleTime);
        ShowScale(clocks.scale);
    }
    if (Fade) {
        clocks.fade.Advance(FadeTime);
        ShowFade(clocks.fade);
    }
    if (Rotate) {
        clocks.rotate.Advance(RotateTime);
        // The angles are blended before they become a quaternion. As quaternions, 0 and 360
        // degrees are the same orientation, and a full turn would show no movement.
        GetTransform().localRotation =
            Quat(clocks.rotate.Sample(RotateFrom, RotateTo, RotateCurve, RotateLoopType) * kDegreesToRadians);
    }
    if (Move && withMove) {
        clocks.move.Advance(MoveTime);
        GetTransform().SetLocalPosition(clocks.move.Sample(MoveFrom, MoveTo, MoveCurve, MoveLoopType));
    }
}

void RxIdleAnimator::ShowScale(const Clock& clock) {
    GetTransform().localScale = clock.Sample(ScaleFrom, ScaleTo, ScaleCurve, ScaleLoopType);
}

void RxIdleAnimator::ShowFade(const Clock& clock) {
    _fadeTarget.SetAlpha(clock.Sample(FadeFrom, FadeTo, FadeCurve, FadeLoopType));
}

// Leaves `_stop` raised until the next loop has passed its delay.
void RxIdleAnimator::ComeToRest() {
    ResetAnimation();
    EndMoving(RxAnimatorState::Idle);
}

}  // namespace quoits

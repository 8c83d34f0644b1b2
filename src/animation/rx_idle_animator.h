#pragma once

#include "animation/animated_properties.h"
#include "animation/base_rx_animator.h"

namespace quoits {

/// With `PingPong` every second period runs backwards.
BOOST_DEFINE_ENUM_CLASS(AnimatorLoopType, OneDirection, PingPong)

/// Pulses, breathes, spins or slides its object in game time, from in until out or a reset. Each channel goes
/// from its `From` to its `To` along its curve once every period; a period of 0 raises an error.
///
/// The stream of in completes after a frame, while the loop runs on until the object is switched off.
/// In-then-out is the loop itself, without the move.
class RxIdleAnimator : public BaseRxAnimator {
public:
    bool StartOnEnable = false;
    /// Out waits one frame, whatever this says.
    float WaitToOut = 0;

    bool Scale = false;
    AnimatorLoopType ScaleLoopType = AnimatorLoopType::PingPong;
    Vec3 ScaleFrom{1, 1, 1};
    Vec3 ScaleTo{1.1F, 1.1F, 1.1F};
    AnimationCurve ScaleCurve = AnimationCurve::Linear();
    float ScaleTime = 1;

    bool Fade = false;
    AnimatorLoopType FadeLoopType = AnimatorLoopType::PingPong;
    float FadeFrom = 1;
    float FadeTo = 0;
    float FadeTime = 1;
    AnimationCurve FadeCurve = AnimationCurve::Linear();

    bool Rotate = false;
    AnimatorLoopType RotateLoopType = AnimatorLoopType::OneDirection;
    /// Degrees about x, y and z.
    Vec3 RotateFrom;
    Vec3 RotateTo{0, 0, 360};
    float RotateTime = 3;
    AnimationCurve RotateCurve = AnimationCurve::Linear();

    bool Move = false;
    AnimatorLoopType MoveLoopType = AnimatorLoopType::OneDirection;
    /// Local positions. Nothing puts the object back afterwards.
    Vec3 MoveFrom;
    Vec3 MoveTo{10, 0, 0};
    float MoveTime = 3;
    AnimationCurve MoveCurve = AnimationCurve::Linear();

    /// Unless negative, only scale and fade play, on or not, with this as their period; after each period
    /// they are held at their `To` for `DelayBeforeOut`.
    float IdleTime = -1;

    bool HasOut() const override { return false; }
    bool HasIn() const override { return Scale || Fade || Rotate; }
    /// Restores scale, alpha and rotation, and ends the loop at its next step.
    void ResetAnimation(bool setActive = false) override;
    void Animator_In() override;
    void Animator_Out() override;

    Routine DoAnimate_Loop();

protected:
    void Register() override;
    void OnEnable() override;

    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override;
    Routine ThisDoAnimate_InThenOut() override;

private:
    class Clock;
    struct Clocks;

    Routine Loop(bool withMove);
    void StepChannels(Clocks& clocks, bool withMove);
    void ShowScale(const Clock& clock);
    void ShowFade(const Clock& clock);
    void ComeToRest();

    Vec2 _originSize;
    FadeTarget _fadeTarget;
    float _startAlpha = 0;
    Quat _startRotation;
    bool _stop = false;
    /// The last in, and the loop that it started.
    Subscription _dispose;
    Subscription _loop;
};

}  // namespace quoits

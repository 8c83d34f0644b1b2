/*
 * Plays an object between an off pose, its rest pose and an out pose by starting tweens and then
 * waiting for a length computed from the same settings. Registering records the rest pose, a reset
 * puts the object in the off pose, and the in tweens lead from there to the recorded values. The
 * `ThisDoAnimate_` routines are put together from `StartMovingIn`, `MoveOut` and `InThenOut`. As
 * the waits don't watch the tweens, a change to how a tween is timed needs the same change in the
 * totals.
 */
#include "animation/rx_animator.h"

#include <algorithm>

#include "core/shell_handle.h"
#include "engine/reflect/describe.h"
#include "engine/render/particle_effect.h"
#include "engine/rx/streams.h"
#include "engine/rx/time.h"
#include "foundation/hierarchy.h"

namespace quoits {
namespace {

// Counted for each animator separately, in `HandOver`.
constexpr int kMostHandOversInOneFrame = 32;

bool Moves(AnimatorMoveType type) {
    return type == AnimatorMoveType::SpecificPosition || type == AnimatorMoveType::LocationManager;
}

void PlaySound(const AudioClip& clip, SoundEnum sound) {
    RxAudioManager::Play(clip, 1.0F);
    RxAudioManager::Play(sound);
}

Ref<LocationManager> CurrentLocations() {
    return ShellHandle::Exists() ? ShellHandle::Get().locations() : nullptr;
}

}  // namespace

QUOITS_TYPE(RxAnimator, BaseRxAnimator, startOnEnable, moveIn, moveInType, moveInFrom, locationEnumIn,
            moveInTime, moveInDelay, afterMoveInDelay, moveInEase, moveOut, moveOutType, locationEnumOut,
            moveOutTo, moveOutTime, moveOutDelay, afterMoveOutDelay, moveOutEase, fadeIn, turnOffRaycast,
            fadeInFrom, fadeInTime, fadeInDelay, afterFadeInDelay, fadeInEase, fadeOut, fadeOutTo,
            fadeOutTime, fadeOutDelay, afterFadeOutDelay, fadeOutEase, scaleIn, scaleInFrom, scaleInTime,
            scaleInDelay, afterScaleInDelay, scaleInEase, scaleOut, scaleOutPop, scaleOutTo, scaleOutTime,
            scaleOutDelay, afterScaleOutDelay, scaleOutEase, particleTimeAdjust, afterInParticleSystems,
            onStartParticleSystems, afterInAction, delayIdle);

/// One channel in one direction.
struct RxAnimator::Timing {
    bool on;
    float time;
    float delay;
    float delayAfter;
    Ease ease;

    // A channel with time 0.5, delay 0.2 and delay after 0.1 counts 0.8 when on, and 0.1 when off.
    float Total() const { return (on ? time + delay : 0) + delayAfter; }
    // The delay after isn't part of the tween; it only lengthens the wait. Unscaled time keeps the
    // tween in step with the `RealSeconds` waits.
    Tween Apply(const Tween& tween) const { return tween.SetDelay(delay).SetEase(ease).SetUnscaledTime(); }
};

// The order of the fields matters: they are filled by position and unpacked by position as move,
// scale, fade.
struct RxAnimator::Timings {
    Timing move;
    Timing scale;
    Timing fade;

    float Total() const { return std::max({move.Total(), scale.Total(), fade.Total()}); }
};

RxAnimator::Timings RxAnimator::InTimings() const {
    return {{moveIn, moveInTime, moveInDelay, afterMoveInDelay, moveInEase},
            {scaleIn, scaleInTime, scaleInDelay, afterScaleInDelay, scaleInEase},
            {fadeIn, fadeInTime, fadeInDelay, afterFadeInDelay, fadeInEase}};
}

RxAnimator::Timings RxAnimator::OutTimings() const {
    return {{moveOut, moveOutTime, moveOutDelay, afterMoveOutDelay, moveOutEase},
            {scaleOut, scaleOutTime, scaleOutDelay, afterScaleOutDelay, scaleOutEase},
            {fadeOut, fadeOutTime, fadeOutDelay, afterFadeOutDelay, fadeOutEase}};
}

void RxAnimator::Register() {
    BaseRxAnimator::Register();
    // Whatever pose and alpha the object has at this moment is what later ins lead to, so nothing
    // may displace it earlier.
    _startPos = ScenePosition(GetTransform());
    _startScale = GetTransform().localScale;
    // Without a fade channel the target stays default-built, and the later calls on it are still
    // made.
    if (fadeIn || fadeOut) _fadeTarget = FadeTarget(Object());
    _startAlpha = _fadeTarget.Alpha();
    // One that starts by itself would never be enabled if it hid as it woke.
    if (DeactiveAfterOut && HasIn() && !startOnEnable) Hide();
}

void RxAnimator::OnEnable() {
    // `Show` can switch the object on in the middle of an in; without this check that would start
    // another one.
    if (startOnEnable && !IsSwitchingOn()) Animator_In();
}

void RxAnimator::ResetAnimation(bool setActive) {
    BaseRxAnimator::ResetAnimation(setActive);
    State = RxAnimatorState::Reset;
    ResetPosition();
    // With only a scale out, the object goes back to its rest scale, because no in would bring it
    // there.
    if (scaleIn || scaleOut) GetTransform().localScale = scaleIn ? scaleInFrom : _startScale;
    // A fade still running would overwrite the alpha set on the next line.
    _fadeTarget.KillTweens();
    _fadeTarget.SetAlpha(fadeIn ? fadeInFrom : _startAlpha);
    // Only the end of a fade in makes the object touchable again, so without one it has to be
    // touchable from here on.
    SetTouchable(!fadeIn);
    HideParticles();
}

void RxAnimator::SetAtAnimationIn(bool setActive) {
    BaseRxAnimator::SetAtAnimationIn(setActive);
    if (_hidItself) Show();
    State = RxAnimatorState::Idle;
    SetScenePosition(GetTransform(), _startPos);
    GetTransform().localScale = _startScale;
    _fadeTarget.KillTweens();
    _fadeTarget.SetAlpha(_startAlpha);
    SetTouchable(true);
    RestartParticles();
}

void RxAnimator::ResetPosition() {
    Transform& transform = GetTransform();
    if (moveIn && moveInType == AnimatorMoveType::SpecificPosition) {
        SetScenePosition(transform, moveInFrom);
    } else if (moveIn && moveInType == AnimatorMoveType::LocationManager) {
        transform.SetLocalPosition(
            CurrentLocations()->GetRelativeLocalPosition(locationEnumIn, *transform.Parent()));
    } else if (moveOut && Moves(moveInType)) {
        SetScenePosition(transform, _startPos);
    }

    if (!moveOut || moveOutType != AnimatorMoveType::LocationManager) return;
    // With no locations at hand, `moveOutTo` keeps its earlier value.
    if (const Ref<LocationManager> locations = CurrentLocations()) {
        const Vec3 local = locations->GetRelativeLocalPosition(locationEnumOut, *transform.Parent());
        // Turns a local target into a scene position by adding the local offset to where the
        // object now stands, so it follows the placing above. At scene x 10 and local x 4, a
        // target at local x 9 gives 10 + 9 - 4 = 15.
        moveOutTo = ScenePosition(transform) + local - transform.LocalPosition();
    }
}

void RxAnimator::Show() {
    _hidItself = false;
    SwitchOn();
}

void RxAnimator::Hide() {
    // Must be read before the object is switched off. One that was already inactive doesn't count
    // as hidden by the animator, so `SetAtAnimationIn` won't show it on that account.
    if (Object().IsActive()) _hidItself = true;
    SetActive(false);
}

void RxAnimator::SetTouchable(bool touchable) const {
    if (turnOffRaycast) _fadeTarget.SetBlocksRaycasts(touchable);
}

void RxAnimator::RestartParticles() const {
    for (const Ref<ParticleEffect>& effect : onStartParticleSystems) {
        effect->SetActive(true);
        effect->Stop();
        effect->Play();
    }
}

void RxAnimator::HideParticles() const {
    VarnExtensions::SetActiveAll(onStartParticleSystems, false);
}

void RxAnimator::PlayAfterInParticles() const {
    for (const Ref<ParticleEffect>& effect : afterInParticleSystems) {
        effect->SetActive(true);
        effect->Play();
    }
}

Routine RxAnimator::ThisDoAnimate_In() {
    RestartParticles();
    co_await RealSeconds{DelayBeforeIn};
    StartMovingIn(WhenSoundStartIn);
    const float total = InTimings().Total();
    // Counted from the start of the movement, not of the delay before it: a total of 1 s and an
    // adjustment of 0.3 start the particles after 0.7 s.
    Own(Streams::Timer(total - particleTimeAdjust).Subscribe([this] { PlayAfterInParticles(); }));
    co_await RealSeconds{total};
    // Comes before the callbacks, so that they meet an animator that has finished its in.
    EndMoving(RxAnimatorState::Idle);
    InvokeAll(afterInAction);
}

Routine RxAnimator::ThisDoAnimate_Out() {
    Routine out = MoveOut(scaleOutPop);
    co_await out;
    EndMoving(RxAnimatorState::Reset);
}

Routine RxAnimator::ThisDoAnimate_InThenOut() {
    // Puts the next animator in its off pose while it waits for its turn.
    if (NextInThenOut) NextInThenOut->ResetAnimation();
    RestartParticles();
    co_await RealSeconds{DelayBeforeIn};
    // `StartMovingIn` calls `BeginMoving` only when there is an in channel; this covers a round
    // without one.
    Busy.Set(true);
    Routine round = InThenOut(WhenSoundStart::OnStartAnim);
    co_await round;
    // Ends before the hand-over, so this animator isn't held busy while the next one plays.
    EndMoving(RxAnimatorState::Reset);
    Routine next = HandOver();
    co_await next;
}

Routine RxAnimator::ThisDoAnimate_InThenOutIdle() {
    if (NextInThenOut) NextInThenOut->ResetAnimation();
    co_await RealSeconds{delayIdle};
    for (;;) {
        // The last round left the object in its out pose. The loop has no exit of its own: it runs
        // until the routine is stopped or a hand-over throws.
        ResetAnimation();
        RestartParticles();
        co_await RealSeconds{DelayBeforeIn};
        Routine round = InThenOut(WhenSoundStartIn);
        co_await round;
        Routine next = HandOver();
        co_await next;
    }
}

void RxAnimator::StartMovingIn(WhenSoundStart soundMoment) {
    using enum WhenSoundStart;
    const Action playSound = [this] { PlaySound(AnimInClip, AnimInSound); };
    // Each channel names the moments for its start and its finish. If the chosen moment belongs to
    // a channel that doesn't play, there is no sound.
    const auto play = [&](const Tween& tween, const Timing& timing, WhenSoundStart start,
                          WhenSoundStart finish) {
        timing.Apply(tween);
        if (soundMoment == start) Own(Streams::Timer(timing.delay).Subscribe(playSound));
        if (soundMoment == finish) Own(tween.Completion().Subscribe(playSound));
    };

    if (soundMoment == OnStartAnim) playSound();
    if (DeactiveAfterOut) Show();
    if (HasIn()) BeginMoving(RxAnimatorState::MovingIn);

    const auto [move, scale, fade] = InTimings();
    if (move.on && Moves(moveInType)) {
        play(MoveScenePosition(GetTransform(), _startPos, move.time), move, OnStartMove, OnFinishMove);
    }
    if (scale.on)
        play(Tweens::Scale(GetTransform(), _startScale, scale.time), scale, OnStartScale, OnFinishScale);
    if (fade.on) {
        const Tween tween = _fadeTarget.FadeTo(_startAlpha, fade.time).OnComplete([this] {
            // An out may have begun in the meantime.
            if (State != RxAnimatorState::MovingOut) SetTouchable(true);
        });
        play(tween, fade, OnStartFade, OnFinishFade);
    }
}

void RxAnimator::StartMovingOut(bool pop) {
    const auto [move, scale, fade] = OutTimings();
    if (move.on && Moves(moveOutType)) move.Apply(MoveScenePosition(GetTransform(), moveOutTo, move.time));
    if (scale.on) {
        // A pop shares the time between both ways: 0.5 s becomes 0.25 s out and 0.25 s back, so
        // the total in `OutTimings` still holds.
        const int ways = pop ? 2 : 1;
        scale.Apply(Tweens::Scale(GetTransform(), scaleOutTo, scale.time / static_cast<float>(ways)))
            .SetLoops(ways, LoopType::ThereAndBack);
    }
    if (fade.on) {
        // Takes effect at once, even if the fade itself has a delay.
        SetTouchable(false);
        fade.Apply(_fadeTarget.FadeTo(fadeOutTo, fade.time));
    }
}

Routine RxAnimator::MoveOut(bool pop) {
    co_await RealSeconds{DelayBeforeOut};
    PlaySound(AnimOutClip, AnimOutSound);
    if (HasOut()) {
        BeginMoving(RxAnimatorState::MovingOut);
        // Makes an out that has channels a frame longer than its timings.
        co_await NextFrame{};
    }
    StartMovingOut(pop);
    co_await RealSeconds{OutTimings().Total()};
    if (DeactiveAfterOut) Hide();
}

Routine RxAnimator::InThenOut(WhenSoundStart soundMoment) {
    StartMovingIn(soundMoment);
    co_await RealSeconds{InTimings().Total()};
    Routine out = MoveOut(false);
    co_await out;
    HideParticles();
}

Routine RxAnimator::HandOver() {
    if (!NextInThenOut) co_return;
    // `exchange` stores the present frame and returns the one before, so the count starts again in
    // each new frame.
    if (std::exchange(_handOverFrame, Time::Frame()) != Time::Frame()) _handOversInFrame = 0;
    // Animators that hand over to each other without taking time would nest without end. The 33rd
    // hand-over in a frame throws instead.
    if (++_handOversInFrame > kMostHandOversInOneFrame) {
        throw Error("{} is in a ring of NextInThenOut that takes no time", ToText());
    }
    Routine next = NextInThenOut->DoAnimate_InThenOut();
    co_await next;
}

}  // namespace quoits

#pragma once

#include <vector>

#include "animation/animated_properties.h"
#include "animation/base_rx_animator.h"
#include "core/kernel.h"
#include "engine/scene/callback.h"

namespace quoits {

class ParticleEffect;

/// With `ParentPosition` and `CurrentPosition` nothing moves, but the time of the move still passes.
BOOST_DEFINE_ENUM_CLASS(AnimatorMoveType, SpecificPosition, ParentPosition, CurrentPosition, LocationManager)

/// Moves, fades and scales its object from an off pose to the rest pose, which is the one it has in the
/// scene, and from there to an out pose. It plays in real time, so also while the time scale is 0; only a
/// sound that waits for a channel's delay and the after-in particles follow game time.
///
/// Each channel has a time, a delay before it and a delay after it, in seconds; the last counts even when the
/// channel is off. In and out take as long as their longest channel. Positions are `ScenePosition`s.
///
/// With `DeactiveAfterOut`, one that has something to play in hides its object until it is told to.
class RxAnimator : public BaseRxAnimator {
public:
    bool startOnEnable = false;

    bool moveIn = false;
    AnimatorMoveType moveInType;
    Vec3 moveInFrom;
    LocationEnum locationEnumIn = LocationEnum::GOLD;
    float moveInTime = 0.5F;
    float moveInDelay = 0;
    float afterMoveInDelay = 0;
    Ease moveInEase = Ease::OutBack;

    bool moveOut = false;
    AnimatorMoveType moveOutType = AnimatorMoveType::SpecificPosition;
    LocationEnum locationEnumOut = LocationEnum::GOLD;
    Vec3 moveOutTo;
    float moveOutTime = 0.5F;
    float moveOutDelay = 0;
    float afterMoveOutDelay = 0;
    Ease moveOutEase = Ease::InBack;

    bool fadeIn = false;
    /// A canvas group lets the pointer through until it has faded in, and as soon as it fades out.
    bool turnOffRaycast = true;
    float fadeInFrom = 0;
    float fadeInTime = 0.5F;
    float fadeInDelay = 0;
    float afterFadeInDelay = 0;
    Ease fadeInEase = Ease::OutBack;

    bool fadeOut = false;
    float fadeOutTo = 0;
    float fadeOutTime = 0.5F;
    float fadeOutDelay = 0;
    float afterFadeOutDelay = 0;
    Ease fadeOutEase = Ease::InBack;

    bool scaleIn = false;
    Vec3 scaleInFrom;
    float scaleInTime = 0.5F;
    float scaleInDelay = 0;
    float afterScaleInDelay = 0;
    Ease scaleInEase = Ease::OutBack;

    bool scaleOut = false;
    /// A plain out scales to `scaleOutTo` and back again.
    bool scaleOutPop = false;
    Vec3 scaleOutTo;
    float scaleOutTime = 0.5F;
    float scaleOutDelay = 0;
    float afterScaleOutDelay = 0;
    Ease scaleOutEase = Ease::InBack;

    /// How long before the end of a plain in the after-in particles start.
    float particleTimeAdjust = 0;
    std::vector<Ref<ParticleEffect>> afterInParticleSystems;
    /// Played whenever it starts to move in, and switched off by a reset.
    std::vector<Ref<ParticleEffect>> onStartParticleSystems;
    /// Invoked at the end of a plain in.
    Callbacks afterInAction;
    /// Before the first round of the idle loop.
    float delayIdle = 0;

    explicit RxAnimator(AnimatorMoveType moveType = AnimatorMoveType::SpecificPosition)
        : moveInType(moveType) {}

    bool HasOut() const override { return moveOut || scaleOut || fadeOut; }
    bool HasIn() const override { return moveIn || scaleIn || fadeIn; }
    void ResetAnimation(bool setActive = false) override;
    /// An object that the animator itself has hidden is shown again, whatever `setActive` says.
    void SetAtAnimationIn(bool setActive = false) override;

protected:
    void Register() override;
    void OnEnable() override;

    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override;
    Routine ThisDoAnimate_InThenOut() override;
    Routine ThisDoAnimate_InThenOutIdle() override;

private:
    struct Timing;
    struct Timings;

    Timings InTimings() const;
    Timings OutTimings() const;

    void ResetPosition();
    void Show();
    void Hide();
    void SetTouchable(bool touchable) const;
    void RestartParticles() const;
    void HideParticles() const;
    void PlayAfterInParticles() const;

    /// `soundMoment` stands in for `WhenSoundStartIn`.
    void StartMovingIn(WhenSoundStart soundMoment);
    void StartMovingOut(bool pop);
    /// From `DelayBeforeOut` to the hiding of the object. Like `InThenOut` it leaves `Busy` raised.
    Routine MoveOut(bool pop);
    Routine InThenOut(WhenSoundStart soundMoment);
    /// Plays `NextInThenOut`, if there is one.
    Routine HandOver();

    Vec3 _startPos;
    Vec3 _startScale;
    FadeTarget _fadeTarget;
    float _startAlpha = 0;
    bool _hidItself = false;
    std::int64_t _handOverFrame = 0;
    int _handOversInFrame = 0;
};

}  // namespace quoits

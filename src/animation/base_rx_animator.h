#pragma once

#include <vector>

#include "animation/action_script.h"
#include "animation/command_relay.h"
#include "core/audio_manager.h"
#include "engine/reflect/enum.h"
#include "engine/rx/reactive_property.h"

namespace quoits {

BOOST_DEFINE_ENUM_CLASS(RxAnimatorState, Reset, MovingIn, Idle, MovingOut)
BOOST_DEFINE_ENUM_CLASS(WhenSoundStart, OnStartAnim, OnStartMove, OnStartFade, OnStartScale, OnFinishMove,
                        OnFinishFade, OnFinishScale)

/// Makes its object appear (in), disappear (out), do one after the other, or do both for ever (the idle
/// loop). A kind of animator supplies the routines and the poses. A routine runs on when the object is
/// switched off, and two of them may overlap.
class BaseRxAnimator : public BaseActionScript {
public:
    /// They get every command just before this one acts on it, and are not waited for. A ring of them raises
    /// an error.
    std::vector<Ref<BaseRxAnimator>> Others;
    /// Its in-then-out follows that of an `RxAnimator`.
    Ref<BaseRxAnimator> NextInThenOut;
    /// Takes the reset pose on waking, unless it has been given a command by then.
    bool ResetOnStart = false;
    /// Keeps the object hidden from the end of an out until the next in.
    bool DeactiveAfterOut = true;
    /// In plays the out routine, and out the in routine.
    bool Reverse = false;
    RxAnimatorState State = RxAnimatorState::Idle;
    BoolReactiveProperty Busy;
    AudioClip AnimInClip;
    AudioClip AnimOutClip;
    SoundEnum AnimInSound = SoundEnum::None;
    SoundEnum AnimOutSound = SoundEnum::None;
    WhenSoundStart WhenSoundStartIn = WhenSoundStart::OnStartAnim;
    float DelayBeforeIn = 0;
    float DelayBeforeOut = 0;
    Subscription IdleDisposable;

    void StartAction() override { Animator_In(); }
    void Prepare() override { ResetAnimation(); }

    virtual bool HasOut() const = 0;
    virtual bool HasIn() const = 0;
    /// Takes the pose from which it moves in. `setActive` is not passed on to the others.
    virtual void ResetAnimation(bool setActive = false);
    /// Takes the pose in which moving in ends.
    virtual void SetAtAnimationIn(bool setActive = false);
    virtual bool IsAnimating() const { return Busy.Value(); }

    virtual void Animator_In();
    virtual void Animator_Out();
    virtual void Animator_InThenOut();
    /// Runs until `DestroyIdle`, or until it is started anew.
    virtual void Animator_InThenOutIdle();
    /// Leaves the object hidden, in the reset pose.
    void DestroyIdle();

    /// The call itself resets the animator (but not for out) and starts the others. The animator's own
    /// routine starts with the subscription; the stream gives one value when that has ended. Disposing stops
    /// the routine, but not the tweens that it has started.
    Observable<Unit> IO_AnimatorIn();
    Observable<Unit> IO_AnimatorOut();
    Observable<Unit> IO_AnimatorInThenOut();

    /// The same as routines, without the reset and whatever `Reverse` says.
    virtual Routine DoAnimate_In();
    virtual Routine DoAnimate_Out();
    virtual Routine DoAnimate_InThenOut();

protected:
    void OnWake() override;

    virtual Routine ThisDoAnimate_In() = 0;
    virtual Routine ThisDoAnimate_Out() = 0;
    virtual Routine ThisDoAnimate_InThenOut() = 0;
    virtual Routine ThisDoAnimate_InThenOutIdle() { return WaitOneFrame(); }

    /// The routine for a direction in which a kind has nothing to play.
    Routine WaitOneFrame();

    /// How an animator switches its own object on. Should this wake the object, none of the object's
    /// animators hides it again, and this one keeps its pose.
    void SwitchOn();
    /// True during `SwitchOn`: being enabled is then no reason to start a second animation.
    bool IsSwitchingOn() const { return _switchingOn; }

    /// Raises `Busy`.
    void BeginMoving(RxAnimatorState state);
    /// Lowers `Busy`.
    void EndMoving(RxAnimatorState state);

private:
    using Animation = Routine (BaseRxAnimator::*)();

    void TakeCommand();
    void ClearForPose(bool setActive);
    Observable<Unit> AsStream(Animation animation);
    Routine WithOthers(void (BaseRxAnimator::*command)(), Animation animation);

    bool _commanded = false;
    bool _switchingOn = false;
    CommandRelay _relay;
};

}  // namespace quoits

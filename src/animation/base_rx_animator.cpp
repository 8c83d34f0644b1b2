/*
 * Turns an animator's commands into resets, relays to its others and runs of its own routine.
 * `Animator_In`, `Animator_Out` and `Animator_InThenOut` subscribe to streams built by the
 * matching `IO_` methods, and `AsStream` puts off making the routine until then. The `DoAnimate_`
 * methods hand a routine back instead. The first command sets `_commanded`, which keeps a later
 * `OnWake` from resetting the pose.
 */
#include "animation/base_rx_animator.h"

#include "engine/base/scoped_value.h"
#include "engine/reflect/describe.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace quoits {

QUOITS_TYPE(BaseRxAnimator, BaseActionScript, Others, NextInThenOut, ResetOnStart, DeactiveAfterOut, Reverse,
            State, Busy, AnimInClip, AnimOutClip, AnimInSound, AnimOutSound, WhenSoundStartIn, DelayBeforeIn,
            DelayBeforeOut)
    .Operation<&BaseRxAnimator::ResetAnimation>("ResetAnimation")
    .Operation<&BaseRxAnimator::SetAtAnimationIn>("SetAtAnimationIn")
    .Operation<&BaseRxAnimator::Animator_In>("Animator_In")
    .Operation<&BaseRxAnimator::Animator_Out>("Animator_Out")
    .Operation<&BaseRxAnimator::Animator_InThenOut>("Animator_InThenOut")
    .Operation<&BaseRxAnimator::Animator_InThenOutIdle>("Animator_InThenOutIdle")
    .Operation<&BaseRxAnimator::DestroyIdle>("DestroyIdle");

void BaseRxAnimator::OnWake() {
    BaseActionScript::OnWake();
    // An object that starts switched off may wake in the middle of its first animation.
    if (_commanded) return;
    if (ResetOnStart) ResetAnimation();
    // The base `ResetAnimation` has already reset the others and marked them as commanded, so this
    // matters when `ResetOnStart` is off here but on for one of them.
    _relay.Tell(*this, [](BaseRxAnimator& other) {
        if (other.ResetOnStart && !other._commanded) other.ResetAnimation();
    });
}

void BaseRxAnimator::ResetAnimation(bool setActive) {
    ClearForPose(setActive);
    _relay.Tell(*this, [](BaseRxAnimator& other) { other.ResetAnimation(); });
}

void BaseRxAnimator::SetAtAnimationIn(bool setActive) {
    ClearForPose(setActive);
    _relay.Tell(*this, [](BaseRxAnimator& other) { other.SetAtAnimationIn(); });
}

void BaseRxAnimator::Animator_In() {
    CheckRegister();
    IO_AnimatorIn().Subscribe();
}

void BaseRxAnimator::Animator_Out() {
    CheckRegister();
    IO_AnimatorOut().Subscribe();
}

void BaseRxAnimator::Animator_InThenOut() {
    CheckRegister();
    Own(IO_AnimatorInThenOut().Subscribe());
}

void BaseRxAnimator::Animator_InThenOutIdle() {
    CheckRegister();
    _relay.Tell(*this, &BaseRxAnimator::Animator_InThenOutIdle);
    // The old loop ends before the new one starts, or the two would run side by side.
    IdleDisposable.Dispose();
    IdleDisposable = AsStream(&BaseRxAnimator::ThisDoAnimate_InThenOutIdle).Subscribe();
}

void BaseRxAnimator::DestroyIdle() {
    _relay.Tell(*this, &BaseRxAnimator::DestroyIdle);
    // The loop is stopped first, so that it cannot disturb the pose that the reset takes.
    IdleDisposable.Dispose();
    ResetAnimation();
    SetActive(false);
}

Observable<Unit> BaseRxAnimator::IO_AnimatorIn() {
    // This must precede the relay: the reset reaches the others too, and would kill tweens that
    // they had just started.
    ResetAnimation();
    _relay.Tell(*this, &BaseRxAnimator::Animator_In);
    return AsStream(Reverse ? &BaseRxAnimator::ThisDoAnimate_Out : &BaseRxAnimator::ThisDoAnimate_In);
}

Observable<Unit> BaseRxAnimator::IO_AnimatorOut() {
    _relay.Tell(*this, &BaseRxAnimator::Animator_Out);
    return AsStream(Reverse ? &BaseRxAnimator::ThisDoAnimate_In : &BaseRxAnimator::ThisDoAnimate_Out);
}

Observable<Unit> BaseRxAnimator::IO_AnimatorInThenOut() {
    ResetAnimation();
    _relay.Tell(*this, &BaseRxAnimator::Animator_InThenOut);
    return AsStream(&BaseRxAnimator::ThisDoAnimate_InThenOut);
}

Routine BaseRxAnimator::DoAnimate_In() {
    // The others are sent `Animator_In`, so they do reset and follow their own `Reverse`, although
    // this animator does neither.
    return WithOthers(&BaseRxAnimator::Animator_In, &BaseRxAnimator::ThisDoAnimate_In);
}

Routine BaseRxAnimator::DoAnimate_Out() {
    return WithOthers(&BaseRxAnimator::Animator_Out, &BaseRxAnimator::ThisDoAnimate_Out);
}

Routine BaseRxAnimator::DoAnimate_InThenOut() {
    return WithOthers(&BaseRxAnimator::Animator_InThenOut, &BaseRxAnimator::ThisDoAnimate_InThenOut);
}

Routine BaseRxAnimator::WaitOneFrame() {
    co_await NextFrame{};
}

void BaseRxAnimator::SwitchOn() {
    // This comes before `SetActive`, which may wake the object: `OnWake` must then find
    // `_commanded` set.
    TakeCommand();
    const ScopedValue switchingOn(_switchingOn, true);
    SetActive(true);
}

void BaseRxAnimator::BeginMoving(RxAnimatorState state) {
    // Set before `Busy`, so that whoever is told of the change in `Busy` already reads the new
    // `State`.
    State = state;
    Busy.Set(true);
}

void BaseRxAnimator::EndMoving(RxAnimatorState state) {
    State = state;
    Busy.Set(false);
}

/// Every animator of the object must have seen its rest pose before one of them changes it.
void BaseRxAnimator::TakeCommand() {
    if (std::exchange(_commanded, true)) return;
    for (const Ref<BaseRxAnimator>& animator : Object().GetComponents<BaseRxAnimator>())
        animator->CheckRegister();
}

void BaseRxAnimator::ClearForPose(bool setActive) {
    TakeCommand();
    if (setActive) SwitchOn();
    // A tween left running would go on to overwrite the pose about to be taken.
    Tweens::Kill(GetTransform());
}

Observable<Unit> BaseRxAnimator::AsStream(Animation animation) {
    return Streams::FromRoutine(this, [this, animation] {
        // Needed here as well, because `IO_AnimatorOut` does no reset and its stream may be the
        // animator's first command.
        TakeCommand();
        return (this->*animation)();
    });
}

Routine BaseRxAnimator::WithOthers(void (BaseRxAnimator::*command)(), Animation animation) {
    TakeCommand();
    _relay.Tell(*this, command);
    Routine own = (this->*animation)();
    co_await own;
}

}  // namespace quoits

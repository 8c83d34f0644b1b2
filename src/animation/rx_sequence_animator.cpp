/*
 * Runs a list of timed steps on one object, finishing each step before the next begins. A pass
 * plays the list that `_action` selects, and each step becomes either a tween to wait for or an
 * instant effect on a target, a script or the object itself. The delay that goes with the list
 * closes the pass, and with `Loop` the next pass selects its list afresh.
 */
#include "animation/rx_sequence_animator.h"

#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/rx/time.h"
#include "engine/scene/transform.h"

namespace quoits {

QUOITS_TYPE(RxSequenceNode, void, Key, Action, DelayBefore, DelayAfter, Position, TargetIndex, Time, Value);
QUOITS_TYPE(RxSequenceAnimator, BaseRxAnimator, Loop, DelayEachLoop, Sequences, DelayEachLoop1, Sequences1,
            Targets, Scripts, ScriptCustomPoint, BuiltInPoint);

void RxSequenceAnimator::StartAction(int action) {
    // Set before the base starts playing, since `CurrentSequences` and `CurrentDelay` read it.
    _action = action;
    StartAction();
}

void RxSequenceAnimator::Animator_In() {
    CheckRegister();
    _tween.Dispose();
    _tween = OwnUntilDisabled(IO_AnimatorIn().Subscribe());
}

Routine RxSequenceAnimator::ThisDoAnimate_In() {
    do {
        const std::int64_t firstFrame = Time::Frame();
        Routine pass = PlayPass(CurrentSequences());
        co_await pass;
        // A pass of one SetPosition step without delays ends in the frame it began. Repeating it
        // would never give the frame back.
        if (Loop && Time::Frame() == firstFrame)
            throw Error("{} loops over steps that take no time", ToText());
    } while (Loop);
}

// The list is taken by value, so the coroutine keeps its own copy while suspended, and changes to
// the sequences wait for the next pass.
Routine RxSequenceAnimator::PlayPass(std::vector<RxSequenceNode> steps) {
    for (const RxSequenceNode& step : steps) {
        if (step.DelayBefore > 0) co_await Seconds{step.DelayBefore};
        const Observable<Unit> done = Perform(step).Completion();
        co_await done;
        if (step.DelayAfter > 0) co_await Seconds{step.DelayAfter};
    }
    if (CurrentDelay() > 0) co_await Seconds{CurrentDelay()};
}

Tween RxSequenceAnimator::Perform(const RxSequenceNode& step) {
    using enum RxSequenceAction;
    Transform& transform = GetTransform();
    switch (step.Action) {
        case Move: return Tweens::LocalMove(transform, step.Position, step.Time);
        case ScaleTo: return Tweens::Scale(transform, step.Position, step.Time);
        case RotateTo: return Tweens::Rotate(transform, step.Position, step.Time);
        case MoveToCustomPoint:
            return Tweens::Move(transform, At(ScriptCustomPoint, step.TargetIndex), step.Time);
        case EnableTrue:
        case EnableFalse: At(Targets, step.TargetIndex)->SetActive(step.Action == EnableTrue); return {};
        case TriggerActionTrue:
        case TriggerActionFalse:
            At(Scripts, step.TargetIndex)->StartAction(step.Action == TriggerActionTrue);
            return {};
        case SetPosition: transform.SetLocalPosition(step.Position); return {};
    }
    throw ArgumentOutOfRangeError("Action");
}

}  // namespace quoits

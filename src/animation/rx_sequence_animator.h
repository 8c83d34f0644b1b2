#pragma once

#include <string>
#include <vector>

#include "animation/base_rx_animator.h"
#include "animation/boolean_action_scripts.h"
#include "engine/tween/tween.h"

namespace quoits {

BOOST_DEFINE_ENUM_CLASS(RxSequenceAction, Move, ScaleTo, RotateTo, EnableTrue, EnableFalse, TriggerActionTrue,
                        TriggerActionFalse, SetPosition, MoveToCustomPoint)

/// One step of a sequence. Times are seconds of game time.
struct RxSequenceNode {
    /// For whoever reads the scene.
    std::string Key;
    RxSequenceAction Action = RxSequenceAction::Move;
    float DelayBefore = 0;
    float DelayAfter = 0;
    /// A local position, a scale or angles in degrees.
    Vec3 Position;
    /// Into `Targets`, `Scripts` or `ScriptCustomPoint`.
    int TargetIndex = 0;
    float Time = 0;
    int Value = 0;
};

/// Plays one of two lists of steps as its in, once or in a loop, until its object is switched off. A loop
/// that takes no time raises an error. It is never busy.
class RxSequenceAnimator : public BaseRxAnimator {
public:
    bool Loop = false;
    float DelayEachLoop = 0;
    std::vector<RxSequenceNode> Sequences;
    float DelayEachLoop1 = 0;
    std::vector<RxSequenceNode> Sequences1;
    std::vector<Ref<SceneObject>> Targets;
    std::vector<Ref<BaseBooleanActionScript>> Scripts;
    /// World positions.
    std::vector<Vec3> ScriptCustomPoint;
    std::vector<Vec3> BuiltInPoint;

    const std::vector<RxSequenceNode>& CurrentSequences() const {
        return _action == 1 ? Sequences1 : Sequences;
    }
    float CurrentDelay() const { return _action == 1 ? DelayEachLoop1 : DelayEachLoop; }

    using BaseRxAnimator::StartAction;
    /// 1 plays `Sequences1`, anything else `Sequences`.
    void StartAction(int action);

    bool HasOut() const override { return true; }
    bool HasIn() const override { return true; }
    /// Ends the sequence that is playing.
    void Animator_In() override;

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override { return WaitOneFrame(); }
    Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }

private:
    Routine PlayPass(std::vector<RxSequenceNode> steps);
    /// Gives the tween to wait for, which has ended already when the step needs none.
    Tween Perform(const RxSequenceNode& step);

    int _action = 0;
    Subscription _tween;
};

}  // namespace quoits

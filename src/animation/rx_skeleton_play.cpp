/*
 * Switches an object on after a delay and then sets a list of skeleton animations in order. A step
 * without `wait` is followed by the next at once, so several tracks can start together.
 */
#include "animation/rx_skeleton_play.h"

#include "engine/reflect/describe.h"
#include "engine/widgets/skeleton_graphic.h"

namespace quoits {

QUOITS_TYPE(SkeletonSequence, void, track, animationName, loop, wait);
QUOITS_TYPE(RxSkeletonPlay, BaseRxAnimator, skeletonSequences, skeleton, activeAfter);

void RxSkeletonPlay::ResetAnimation(bool setActive) {
    BaseRxAnimator::ResetAnimation(setActive);
    SetActive(false);
    skeleton->Initialize(true);
}

Routine RxSkeletonPlay::ThisDoAnimate_In() {
    co_await Seconds{activeAfter};
    SwitchOn();
    // A copy keeps the loop's references valid if the list changes during a wait.
    const std::vector<SkeletonSequence> steps = skeletonSequences;
    for (const SkeletonSequence& step : steps) {
        const float duration = skeleton->AnimationState()
                                   .SetAnimation(step.track, step.animationName, step.loop)
                                   .animation.Duration();
        if (step.wait) co_await Seconds{duration};
    }
}

}  // namespace quoits

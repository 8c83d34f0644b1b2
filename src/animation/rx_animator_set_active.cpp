/*
 * Runs in and out as a delay followed by a switch, with no tweens and no `BeginMoving`.
 */
#include "animation/rx_animator_set_active.h"

#include "engine/reflect/describe.h"

namespace quoits {

QUOITS_TYPE(RxAnimatorSetActive, BaseRxAnimator);

void RxAnimatorSetActive::ResetAnimation(bool /*setActive*/) {
    SetActive(false);
    BaseRxAnimator::ResetAnimation();
}

Routine RxAnimatorSetActive::ThisDoAnimate_In() {
    co_await Seconds{DelayBeforeIn};
    SwitchOn();
}

Routine RxAnimatorSetActive::ThisDoAnimate_Out() {
    co_await Seconds{DelayBeforeOut};
    SetActive(false);
}

// Neither delay applies here.
Routine RxAnimatorSetActive::ThisDoAnimate_InThenOut() {
    // Off for a frame first, so that an object already on is switched on afresh.
    SetActive(false);
    co_await NextFrame{};
    SwitchOn();
    co_await NextFrame{};
    SetActive(false);
}

}  // namespace quoits

#pragma once

#include "animation/base_rx_animator.h"

namespace quoits {

/// Only switches its object on and off, after delays in game time. It is never busy.
class RxAnimatorSetActive : public BaseRxAnimator {
public:
    bool HasOut() const override { return true; }
    bool HasIn() const override { return true; }
    /// Switches the object off, whatever `setActive` says.
    void ResetAnimation(bool setActive = false) override;

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override;
    /// Shows the object for one frame.
    Routine ThisDoAnimate_InThenOut() override;
};

}  // namespace quoits

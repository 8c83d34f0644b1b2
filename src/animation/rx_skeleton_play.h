#pragma once

#include <string>
#include <vector>

#include "animation/base_rx_animator.h"

namespace quoits {

class SkeletonGraphic;

/// One step: an animation replaces whatever plays on its track.
struct SkeletonSequence {
    int track = 0;
    std::string animationName;
    bool loop = false;
    /// The next step waits until the animation has played once.
    bool wait = false;
};

/// Shows its object and plays a list of a skeleton's animations, in game time. It has no out and is never
/// busy.
class RxSkeletonPlay : public BaseRxAnimator {
public:
    std::vector<SkeletonSequence> skeletonSequences;
    Ref<SkeletonGraphic> skeleton;
    /// Seconds before the object is switched on.
    float activeAfter = 0;

    bool HasOut() const override { return false; }
    bool HasIn() const override { return true; }
    /// Leaves the skeleton in its setup pose, and the object off whatever `setActive` says.
    void ResetAnimation(bool setActive = false) override;

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override { return WaitOneFrame(); }
    Routine ThisDoAnimate_InThenOut() override { return WaitOneFrame(); }
};

}  // namespace quoits

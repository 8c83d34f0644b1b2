#pragma once

#include <vector>

#include "engine/tween/animation_curve.h"

namespace quoits {

/// The pace of the boards. Speeds are world units a second, and times are seconds of game time.
struct TimeSetting {
    /// Of a ring that rises, and of a tube on its way to pour.
    float speedTween = 10;
    /// Of a ring between two towers.
    float speedMove = 10;
    /// Of a ring that drops into its slot.
    float speedTweenDown = 30;
    /// Of a tube's lift, and of its way back.
    float timeTweenUp = 0.25F;
    float fillOneLayerTime = 1;
    /// A factor on `fillOneLayerTime` for each step of a tube's tilt.
    std::vector<float> timePouringEachScale{1, 1, 1, 1, 1};
    /// The least that a tube takes to reach the place where it pours.
    float minTimeMove = 1.25F;
    /// Between the rings of one move.
    float delayTweenDown = 0.25F;
    /// The shape of a ring's drop. A scene must give it.
    AnimationCurve tweenDownCurve;
};

}  // namespace quoits

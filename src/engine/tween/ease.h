#pragma once

#include <boost/describe/enum.hpp>

namespace quoits {

/// How a motion spreads over its time. `In` starts gently, `Out` ends gently; Back and Elastic overshoot.
BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
                        OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint,
                        InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic,
                        InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce)

/// The progress at `time`, which is held to 0..1. It is exactly 0 at the start and exactly 1 at the end.
float Eased(Ease ease, float time);

}  // namespace quoits

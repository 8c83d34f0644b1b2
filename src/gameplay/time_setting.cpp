/*
 * Registers the pacing fields under their names, so that reflection can reach them one by one.
 */
#include "gameplay/time_setting.h"

#include "engine/reflect/describe.h"

namespace quoits {

QUOITS_TYPE(TimeSetting, void, speedTween, speedMove, speedTweenDown, timeTweenUp, fillOneLayerTime,
            timePouringEachScale, minTimeMove, delayTweenDown, tweenDownCurve);

}  // namespace quoits

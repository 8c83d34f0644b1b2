/*
 * Describes the timer types for reflection and plays a float descriptor through the general
 * `StartRx`.
 */
#include "animation/timed_values.h"

#include "engine/reflect/describe.h"

namespace quoits {

QUOITS_TYPE(BaseRxTimer, void, Duration);
QUOITS_TYPE(RxTimerFloat, BaseRxTimer, Value);
QUOITS_TYPE(RxTimerFloat2, BaseRxTimer, Value);
QUOITS_TYPE(RxTimerInteger, BaseRxTimer, Value);
QUOITS_TYPE(RxTimerFloatDescriptor, void, StartValue, Timers);
QUOITS_TYPE(RxTimerFloat2Descriptor, void, StartValue, Timers);
QUOITS_TYPE(RxTimerIntegerDescriptor, void, StartValue, Timers);

Subscription RxTimerExtensions::StartRx(const RxTimerFloatDescriptor& descriptor, Step<RxTimerFloat> func) {
    // The start value becomes a timer of duration 0 that serves only as `previous` for the first
    // segment. The list is copied, so the descriptor need not outlive the call.
    return StartRx(descriptor.Timers, descriptor.StartOrDefault(), std::move(func));
}

}  // namespace quoits

/*
 * Narrows the message stream to one class, and sends free-standing publishes to the kernel's
 * aggregator.
 */
#include "core/events.h"

#include "core/kernel.h"

namespace quoits {

Observable<Value> EventAggregator::GetEvent(const Type& type) const {
    // The type is held by reference, so it must outlive the returned stream.
    return Where([&type](const Value& evt) { return evt.GetType().Is(type); });
}

void PublishMessageMessageSystem::Publish(const Value& message) {
    RxKernel::EventAggregator().Publish(message);
}

}  // namespace quoits

/*
 * Implements what components share: access to their object, the enabled switch and delayed calls
 * by name. Delayed calls join reflection with game-time timers, which the component owns so that
 * they end with it. The list of calls exists only for cancelling by name.
 */
#include "engine/scene/component.h"

#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/rx/streams.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/transform.h"

namespace quoits {

// The chain runs for its effect of describing the class during static initialisation; the comma
// then yields true for the constant.
const bool Component::kDescribed = (Description<Component>("Component")
                                        .Field<&Component::_enabled>("enabled")
                                        .Operation<&Component::SetEnabled>("SetEnabled")
                                        .Operation<&Component::SetActive>("SetActive"),
                                    true);

SceneObject& Component::Object() const {
    if (_object == nullptr) throw UnsetReferenceError("a {} stands on no object", TypeName(typeid(*this)));
    return *_object;
}

RectTransform& Component::GetRectTransform() const {
    return RequireComponent<RectTransform>();
}

std::string Component::ToText() const {
    return fmt::format("{} ({})", ObjectName(), TypeName(typeid(*this)));
}

void Component::SetEnabled(bool enabled) {
    // The flag is stored first, since settling works from the component's current state.
    _enabled = enabled;
    LifeCycle::Settle(*this);
}

void Component::InvokeAfter(std::string_view operation, float seconds) {
    const Value self = Value::Of(*this);
    const Member* method = self.GetType().FindMember(operation, MemberKind::Method);
    if (method == nullptr) throw ArgumentError("{} has no operation {}", self.GetType().name, operation);
    // Timers that have fired count as disposed; dropping them here keeps repeated calls from
    // growing the list.
    std::erase_if(_delayedCalls, [](const DelayedCall& call) { return call.timer.IsDisposed(); });
    const Subscription timer = Streams::Timer(seconds).Subscribe([method, self] { method->Get(self); });
    // Keeps the method's own name, as the caller's view may not outlive this call.
    _delayedCalls.push_back({method->name, Own(timer)});
}

void Component::CancelInvoke(std::string_view operation) {
    for (const DelayedCall& call : _delayedCalls) {
        // Disposed entries stay listed until the next InvokeAfter; disposing one again does
        // nothing.
        if (operation.empty() || call.operation == operation) call.timer.Dispose();
    }
}

}  // namespace quoits

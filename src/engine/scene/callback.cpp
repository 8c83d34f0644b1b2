/*
 * Turns a configured call, given as text, into a method call through reflection. Prepare finds the
 * receiver and method and reads the argument; Invoke then makes the call, while OnLoaded stops
 * after preparing. Nothing is cached, so the lookup and the reading are repeated at each Invoke.
 */
#include "engine/scene/callback.h"

#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/json.h"
#include "engine/scene/component.h"

namespace quoits {
namespace {

struct Call {
    Value receiver;
    const Member* method = nullptr;
    Value argument;
};

// Types written as text, enums among them, need quotes to be valid JSON, so Left becomes "Left".
// For others the text is JSON already, such as false or 2.5.
Value ReadArgument(const std::string& text, const Type& type) {
    const bool isText = type.getText != nullptr || type.kind == TypeKind::Enum;
    Value argument = Value::New(type);
    ReadJsonText(isText ? QuoteJson(text) : text, argument, JsonSource::Authored);
    return argument;
}

Call Prepare(const Callback& callback) {
    std::vector<Ref<Component>> candidates = callback.target->Object().GetComponents<Component>();
    // The target goes first so that its own operation wins over one of the same name on a sibling.
    candidates.insert(candidates.begin(), callback.target);
    for (const Ref<Component>& candidate : candidates) {
        const Value receiver = Value::Of(*candidate);
        const Member* method = receiver.GetType().FindMember(callback.operation, MemberKind::Method);
        if (method == nullptr) continue;
        // Without a parameter the configured argument is ignored, not checked.
        if (method->parameter == nullptr) return {receiver, method};
        return {receiver, method, ReadArgument(callback.argument, method->parameter())};
    }
    throw FormatError("'{}' has no operation \"{}\"", callback.target->ObjectName(), callback.operation);
}

}  // namespace

QUOITS_TYPE(Callback, void, target, operation, argument);

void Callback::Invoke() const {
    if (!target) return;
    const Call call = Prepare(*this);
    call.method->Invoke(call.receiver, call.argument);
}

// The result is dropped: preparing alone raises the error for an unknown operation or an
// unreadable argument.
void Callback::OnLoaded() const {
    Prepare(*this);
}

void InvokeAll(const Callbacks& callbacks) {
    for (const Callback& callback : callbacks) callback.Invoke();
}

}  // namespace quoits

#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace quoits {

class Component;

/// A call that a scene configures: {"target": "Panel", "operation": "SetActive", "argument": "false"}.
struct Callback {
    /// The operation is looked for on this component, then on the others of its object.
    Ref<Component> target;
    std::string operation;
    /// Read as the operation's parameter, if it has one.
    std::string argument;

    /// Does nothing once the target is destroyed.
    void Invoke() const;
    /// Raises an error for a call that could never be made.
    void OnLoaded() const;
};

using Callbacks = std::vector<Callback>;

void InvokeAll(const Callbacks& callbacks);

}  // namespace quoits

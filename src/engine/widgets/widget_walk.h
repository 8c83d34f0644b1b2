#pragma once

#include <span>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/widgets/widget_state.h"

// The one walk of an interface that drawing, the pointer and the queries share. For engine/widgets only.

namespace quoits {

/// Calls `visit` with each running `T` on the object. Whether a class is a `T` is remembered, because asking
/// `dynamic_cast` about every component would cost more than the rest of the frame.
template <class T, class Visitor>
void ForEachRunningOn(const SceneObject& object, const Visitor& visit) {
    static std::unordered_map<const std::type_info*, bool> isT;
    for (const auto& owned : std::span(object.Components()).subspan(1)) {
        Component& component = *owned;
        if (!component.IsRunning()) continue;
        const auto [known, isNew] = isT.try_emplace(&typeid(component));
        if (isNew) known->second = dynamic_cast<T*>(&component) != nullptr;
        if (known->second) visit(static_cast<T&>(component));
    }
}

/// Turns the state of the object's parent into its own. False when its branch is switched off.
bool EnterWidget(const SceneObject& object, const Affine& worldToScreen, WidgetState& state);

/// Calls `visit(object, state)` from `object` down, in tree order; where it returns false, the children are
/// left out. It must not change the tree.
template <class Visitor>
void WalkWidgets(SceneObject& object, const Affine& worldToScreen, const Visitor& visit,
                 WidgetState state = {}) {
    if (!EnterWidget(object, worldToScreen, state) || !visit(object, std::as_const(state))) return;
    for (const auto& child : object.Children()) WalkWidgets(*child, worldToScreen, visit, state);
}

}  // namespace quoits

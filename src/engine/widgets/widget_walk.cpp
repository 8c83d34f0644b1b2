/*
 * Derives an object's state from its parent's. Canvas settings come first, then the placement and
 * its mapping to the screen, and last the running modifiers, which can therefore rely on both.
 */
#include "engine/widgets/widget_walk.h"

#include "engine/widgets/canvas.h"

namespace quoits {

bool EnterWidget(const SceneObject& object, const Affine& worldToScreen, WidgetState& state) {
    if (!object.IsActive()) return false;
    const Transform& transform = object.GetTransform();
    if (const auto* canvas = dynamic_cast<const Canvas*>(transform.Driver())) {
        if (!canvas->IsRunning()) return false;
        // A nested canvas that does not override sorting keeps the order it inherited.
        if (canvas->overrideSorting || canvas->IsRoot())
            state.order = {canvas->sortingLayer, canvas->sortingOrder};
        if (const auto* raycaster = object.Find<GraphicRaycaster>())
            state.hasRaycaster = raycaster->IsRunning();
    }
    state.placement = transform.PlaceWithin(state.placement);
    state.toScreen = worldToScreen * state.placement.toWorld;
    ForEachRunningOn<WidgetModifier>(object, [&](const WidgetModifier& modifier) { modifier.Modify(state); });
    return true;
}

}  // namespace quoits

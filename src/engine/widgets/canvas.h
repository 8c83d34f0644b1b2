#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/scene/transform.h"
#include "engine/widgets/widget_state.h"

namespace quoits {

/// The root of an interface: it draws the graphics below it in tree order. Its rectangle covers the main
/// camera's view in world space at every moment, whatever its transform says, so the world positions of
/// widgets and of sprites can be compared.
///
/// A canvas below another is an ordinary rectangle that may give its branch a sorting layer and order of its
/// own. Disabling a canvas hides its branch.
class Canvas final : public Drawable, public PlacementDriver {
public:
    /// This much always fits on the screen; the canvas grows beyond it along one side.
    Shown<Vec2> referenceSize{Vec2{540, 960}};
    /// Whether a nested canvas uses its own layer and order.
    Shown<bool> overrideSorting = false;

    Canvas();

    /// The nearest canvas at or above `object`, running or not; null when there is none.
    static Canvas* Around(const SceneObject& object);
    bool IsRoot() const;
    /// Screen pixels to one interface unit.
    float ScaleFactor() const;
    /// A screen point in the space of the canvas's rectangle.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    void Draw(DrawList& list, const Affine& worldToScreen) override;

private:
    void OnAttach() override;
    std::optional<Placement> DrivenPlacement() const override;

    /// A camera below the canvas would otherwise ask the canvas where it stands, without end.
    mutable bool _placing = false;
};

/// Lets the pointer reach the graphics of the canvas on the same object, while it is enabled. A nested canvas
/// that has none does as the one around it.
class GraphicRaycaster final : public Component {};

/// Fades or locks its object and all below it. Nested groups combine.
class CanvasGroup final : public WidgetModifier {
public:
    Shown<float> alpha = 1;
    /// Without it, buttons still stop the pointer, but look disabled and do nothing.
    Shown<bool> interactable = true;
    /// Without it, the pointer passes through. `alpha` has no say in that.
    Shown<bool> blocksRaycasts = true;

    void Modify(WidgetState& state) const override;
};

/// Cuts its object and all below it to its upright rectangle, for the eye and for the pointer.
class ClipRect final : public WidgetModifier {
public:
    void Modify(WidgetState& state) const override;
};

}  // namespace quoits

/*
 * Lays a root canvas over the main camera's view and draws the widgets below it. On attaching, a
 * canvas becomes its transform's driver, and that link serves both ways: the transform gets its
 * placement through it, and `Around` finds canvases by it. A nested canvas neither draws nor
 * drives, as the root's walk covers its branch. The modifiers change the state that this walk
 * hands to the graphics.
 */
#include "engine/widgets/canvas.h"

#include "engine/ports/display.h"
#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/roster.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/widget_walk.h"

namespace quoits {
namespace {

Canvas* CanvasAbove(const Canvas& canvas) {
    // Starts at the parent, because `Around` would otherwise find this canvas itself.
    const SceneObject* parent = canvas.Object().Parent();
    return parent != nullptr ? Canvas::Around(*parent) : nullptr;
}

}  // namespace

QUOITS_TYPE(Canvas, Drawable, referenceSize, overrideSorting);
QUOITS_TYPE(GraphicRaycaster, Component);
QUOITS_TYPE(WidgetModifier, Component);
QUOITS_TYPE(CanvasGroup, WidgetModifier, alpha, interactable, blocksRaycasts);
QUOITS_TYPE(ClipRect, WidgetModifier);

Canvas::Canvas() {
    sortingLayer = SortingLayer::Interface;
    Roster<Canvas>::Enter(*this);
}

Canvas* Canvas::Around(const SceneObject& object) {
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        // The cast gives null both for no driver and for a driver of another kind, so the climb
        // goes on.
        if (auto* canvas = dynamic_cast<Canvas*>(at->GetTransform().Driver())) return canvas;
    }
    return nullptr;
}

bool Canvas::IsRoot() const {
    return CanvasAbove(*this) == nullptr;
}

float Canvas::ScaleFactor() const {
    if (const Canvas* above = CanvasAbove(*this)) return above->ScaleFactor();
    // A 1080 by 2400 screen against 540 by 960 gives ratios 2 and 2.5. The smaller one, 2, fits
    // the whole reference size and leaves a canvas of 540 by 1200. The lower bound of 1 prevents a
    // division by zero.
    const Vec2 ratio = Vec2(ScreenSize()) / glm::max(*referenceSize, Vec2(1));
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::ScreenToLocal(Vec2 screenPoint) const {
    return (Camera::MainView() * GetTransform().Place().toWorld).Inverse().Point(screenPoint);
}

void Canvas::Draw(DrawList& list, const Affine& worldToScreen) {
    if (!IsRoot()) return;
    WalkWidgets(Object(), worldToScreen, [&](const SceneObject& object, const WidgetState& state) {
        // Put as a negation so that a NaN alpha is not drawn either.
        if (!(state.tint.a > 0)) return false;
        list.SetOrder(state.order);
        ForEachRunningOn<Graphic>(object, [&](const Graphic& graphic) {
            graphic.DrawIn(list, state.ToPaint(), state.placement.rect);
        });
        ForEachRunningOn<ParticleEffect>(object, [&](const ParticleEffect& effect) {
            if (object.Find<RectTransform>() != nullptr) effect.DrawParticles(list, state.ToPaint());
        });
        return true;
    });
}

void Canvas::OnAttach() {
    GetTransform().SetDriver(*this);
}

std::optional<Placement> Canvas::DrivenPlacement() const {
    // `MainView` may ask for this very placement again when the camera is below the canvas. The
    // inner call then finds the flag set and gives none, which ends the circle. A nested canvas
    // returns before touching the flag.
    if (!IsRoot() || std::exchange(_placing, true)) return std::nullopt;
    const Affine screenToWorld = Camera::MainView().Inverse();
    _placing = false;
    const Vec2 center = Vec2(ScreenSize()) / 2.0F;
    const float scale = ScaleFactor();
    // The rectangle is centred on its origin: 1080 by 2400 at scale 2 runs from (-270, -600) to
    // (270, 600).
    return Placement{screenToWorld * Affine{{scale, 0}, {0, scale}, center},
                     {-center / scale, center / scale}};
}

void CanvasGroup::Modify(WidgetState& state) const {
    // Groups multiply, so 0.5 inside 0.5 shows 0.25; the clamp keeps an alpha above 1 from undoing
    // an outer fade.
    state.tint.a *= Clamp01(alpha);
    state.blocksRaycasts &= blocksRaycasts;
}

void ClipRect::Modify(WidgetState& state) const {
    state.clip = state.VisibleRect();
}

}  // namespace quoits

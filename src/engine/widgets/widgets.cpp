/*
 * Answers what is under a point and what is on show, and runs the frame's layout. Both questions
 * walk the running root canvases through WalkWidgets, which hands each object a state inherited
 * from its parent, and compare draw orders to tell front from back. LayOut works on the rosters
 * instead, one kind of component after another.
 */
#include "engine/widgets/widgets.h"

#include "engine/ports/display.h"
#include "engine/ports/input.h"
#include "engine/render/camera.h"
#include "engine/scene/roster.h"
#include "engine/text/format.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/gui.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layouts.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget_walk.h"

namespace quoits {
namespace {

/// In the order in which they are drawn, layers and orders aside.
template <class Visitor>
void WalkCanvases(const Visitor& visit) {
    const Affine worldToScreen = Camera::MainView();
    Roster<Canvas>::ForEachRunning([&](const Canvas& canvas) {
        // Nested canvases are reached from their root; starting at them as well would visit their
        // objects twice.
        if (canvas.IsRoot()) WalkWidgets(canvas.Object(), worldToScreen, visit);
    });
}

bool StopsPointer(const SceneObject& object, const WidgetState& state, Vec2 screenPoint) {
    if (!state.hasRaycaster || !state.toScreen.IsInvertible()) return false;
    // Testing in the object's own space keeps the test exact when it is rotated or scaled.
    const Vec2 point = state.toScreen.Inverse().Point(screenPoint);
    const Rect& rect = state.placement.rect;
    bool stops = false;
    ForEachRunningOn<Graphic>(object, [&](const Graphic& graphic) {
        const Rect reach{rect.min - graphic.raycastMargin, rect.max + graphic.raycastMargin};
        stops |= graphic.raycastTarget && reach.Contains(point);
    });
    return stops;
}

// When several panels take the pointer, the last one visited wins.
Ref<SceneObject> PanelAt(Vec2 screenPoint) {
    Ref<SceneObject> found;
    Roster<GuiPanel>::ForEachRunning([&](const GuiPanel& panel) {
        if (panel.TakesPointerAt(screenPoint)) found = &panel.Object();
    });
    return found;
}

std::string TextOn(const SceneObject& object) {
    std::string text;
    ForEachRunningOn<Label>(object, [&](const Label& label) { text += label.text; });
    ForEachRunningOn<StyledLabel>(object, [&](const StyledLabel& label) { text += RemoveTags(*label.text); });
    return text;
}

bool AnswersClicks(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        // A Clickable answers for itself through IsInteractable; other click handlers need only be
        // running.
        if (const auto* clickable = dynamic_cast<const Clickable*>(component.get()))
            return clickable->IsInteractable();
        return component->IsRunning() && dynamic_cast<const ClickHandler*>(component.get()) != nullptr;
    });
}

/// On a copy of the roster, for a step may make more of them.
template <class T, class Step>
void StepEach(const Step& step) {
    // Kept between calls to reuse its memory. There is one list for each T, so a step must not
    // start another StepEach over the same T.
    static Static<std::vector<Ref<T>>> members;
    members->clear();
    Roster<T>::ForEachRunning([](T& member) { members->emplace_back(&member); });
    for (const Ref<T>& member : *members) {
        // Checked again right before its step, because an earlier step may have stopped or removed
        // it.
        if (member && member->IsRunning()) Guard([&] { step(*member); });
    }
}

}  // namespace

Ref<SceneObject> Widgets::HitAt(Vec2 screenPoint) {
    // Debug panels come before everything on the canvases.
    if (const Ref<SceneObject> panel = PanelAt(screenPoint)) return panel;
    Ref<SceneObject> front;
    DrawOrder frontOrder;
    WalkCanvases([&](SceneObject& object, const WidgetState& state) {
        // Returning false leaves out the children too.
        if (!state.blocksRaycasts || (state.clip && !state.clip->Contains(screenPoint))) return false;
        // With equal orders the later object wins, because it is drawn over the earlier one.
        // Objects that are further back skip the costlier hit test.
        if ((!front || state.order >= frontOrder) && StopsPointer(object, state, screenPoint)) {
            front = &object;
            frontOrder = state.order;
        }
        return true;
    });
    return front;
}

bool Widgets::IsPointerOverInterface() {
    return static_cast<bool>(HitAt(Use<Input>().PointerPosition()));
}

std::vector<ShownObject> Widgets::Shown() {
    std::vector<std::pair<DrawOrder, ShownObject>> found;
    WalkCanvases([&](SceneObject& object, const WidgetState& state) {
        if (!(state.tint.a > 0) || !state.toScreen.IsInvertible()) return false;
        const Rect rect = state.VisibleRect().Intersection({{0, 0}, ScreenSize()});
        // An empty rectangle leaves out this object alone; its children may still reach into the
        // screen, so the walk goes on.
        if (!rect.IsEmpty())
            found.push_back({state.order, {&object, rect, TextOn(object), AnswersClicks(object)}});
        return true;
    });
    // Stable, so that objects of equal order stay in tree order, from back to front.
    std::ranges::stable_sort(found, {}, [](const auto& entry) { return entry.first; });

    std::vector<ShownObject> shown;
    shown.reserve(found.size());
    for (auto& entry : found) shown.push_back(std::move(entry.second));
    return shown;
}

void Widgets::LayOut(float seconds) {
    // Layouts go first, so that the scroll views work out their ranges from the sizes arranged in
    // this frame.
    StepEach<Layout>([](Layout& layout) { layout.Arrange(); });
    StepEach<ScrollView>([seconds](ScrollView& view) { view.Advance(seconds); });
    StepEach<GuiPanel>([](GuiPanel& panel) { panel.Refresh(); });
}

bool Widgets::IsSettled() {
    bool settled = true;
    Roster<ScrollView>::ForEachRunning(
        [&](const ScrollView& view) { settled = settled && view.IsSettled(); });
    return settled;
}

}  // namespace quoits

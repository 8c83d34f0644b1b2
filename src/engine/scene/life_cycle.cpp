/*
 * Drives components through waking, enabling, frame steps and destruction. Waking enters a
 * component in three shared lists, from which the frame, focus, pause and quit steps are served.
 * Settling compares the switches with the stored running state and calls the enable or disable
 * step only on a change. Destruction makes references stale at once but parks the objects in a
 * list until EndFrame frees them.
 */
#include "engine/scene/life_cycle.h"

#include <algorithm>

#include "engine/base/activity.h"
#include "engine/base/static.h"
#include "engine/scene/scene_tree.h"

namespace quoits {
namespace {

struct Lists {
    std::vector<Ref<Component>> woken;
    /// Of those woken, in the same order, the ones yet to begin, and the ones that may have a frame step.
    std::vector<Ref<Component>> beginning;
    std::vector<Ref<Component>> stepping;
    std::vector<Ref<SceneObject>> doomed;
    std::vector<std::unique_ptr<SceneObject>> destroyed;
};

Static<Lists> lists;

/// By index, because a step may wake more components; those are served too.
template <class Step>
void ForEachRunning(const std::vector<Ref<Component>>& components, const Step& step) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        if (component != nullptr && component->IsRunning()) Guard([&] { step(*component); });
    }
}

template <class Step>
void ForEachRunning(const Step& step) {
    ForEachRunning(lists->woken, step);
}

// Lets the caller loop while callbacks add or destroy items: the copy does not move, and an item
// that expired meanwhile tests as null.
template <class T>
std::vector<Ref<T>> Snapshot(const std::vector<std::unique_ptr<T>>& owned) {
    std::vector<Ref<T>> references;
    references.reserve(owned.size());
    for (const auto& item : owned) references.emplace_back(item.get());
    return references;
}

}  // namespace

void LifeCycle::Settle(SceneObject& object) {
    const std::vector<Ref<Component>> components = Snapshot(object.Components());
    // A component may switch its object off as it wakes. The others on that object still wake.
    if (object.IsActiveInHierarchy()) {
        for (const Ref<Component>& component : components) {
            if (component) WakeNow(*component);
        }
    }
    for (const Ref<Component>& component : components) {
        if (component) Settle(*component);
    }
    // A child whose own switch is off is skipped, since nothing below it runs whatever its parents
    // do.
    for (const Ref<SceneObject>& child : Snapshot(object.Children())) {
        if (child && child->IsActive()) Settle(*child);
    }
}

void LifeCycle::Settle(Component& component) {
    const bool running = component._woken && component._enabled && component.Object().IsActiveInHierarchy();
    // The new state is stored before the callback, so a nested Settle from OnEnable or OnDisable
    // compares against it and does not repeat the step.
    if (std::exchange(component._running, running) == running) return;
    // What runs is what is drawn.
    Activity::Note();
    if (running) {
        Guard([&] { component.OnEnable(); });
    } else {
        component._untilDisabled.Clear();
        Guard([&] { component.OnDisable(); });
    }
}

void LifeCycle::Wake(Component& component) {
    if (component.Object().IsActiveInHierarchy()) WakeNow(component);
}

void LifeCycle::WakeNow(Component& component) {
    // Set before OnWake, so a component wakes once in its life, even if OnWake itself switches the
    // object.
    if (std::exchange(component._woken, true)) return;
    lists->woken.emplace_back(&component);
    lists->beginning.emplace_back(&component);
    lists->stepping.emplace_back(&component);
    Guard([&] { component.OnWake(); });
}

// A component woken during the first loop is reached by it and gets both steps in this frame. One
// woken by an OnFrame has not begun, so it waits for the next frame.
void LifeCycle::StepFrame() {
    ForEachRunning(lists->beginning, [](Component& component) {
        if (!std::exchange(component._begun, true)) component.OnFirstFrame();
    });
    std::erase_if(lists->beginning,
                  [](const Ref<Component>& component) { return !component || component->_begun; });
    ForEachRunning(lists->stepping, [](Component& component) {
        if (component._begun) component.OnFrame();
    });
    // Leaving this list is final, because only waking enters a component and that happens once.
    std::erase_if(lists->stepping,
                  [](const Ref<Component>& component) { return !component || !component->_stepsFrames; });
}

bool LifeCycle::WantsFrame() {
    const auto running = [](const Ref<Component>& component) { return component && component->IsRunning(); };
    return std::ranges::any_of(lists->beginning, running) ||
           std::ranges::any_of(lists->stepping, [&](const Ref<Component>& component) {
               return running(component) && component->WantsFrames();
           });
}

void LifeCycle::Focus(bool hasFocus) {
    ForEachRunning([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void LifeCycle::Pause(bool paused) {
    ForEachRunning([paused](Component& component) { component.OnPause(paused); });
}

void LifeCycle::Quit() {
    ForEachRunning([](Component& component) { component.OnQuit(); });
}

void LifeCycle::DestroyAtEndOfFrame(SceneObject& object) {
    lists->doomed.emplace_back(&object);
}

void LifeCycle::Destroy(SceneObject& object) {
    // The flag stops a repeated call and also makes IsActiveInHierarchy false, so that Settle
    // disables everything at and below the object.
    if (std::exchange(object._dying, true)) return;
    Settle(object);
    for (const Ref<Component>& component : Snapshot(object.Components())) {
        Guard([&] { component->OnDestroy(); });
    }
    // Children go after their parent's step and before its references do, so each may still use the other.
    for (const Ref<SceneObject>& child : Snapshot(object.Children())) {
        if (child) Destroy(*child);
    }
    for (const auto& component : object.Components()) {
        component->_owned.Dispose();
        component->_untilDisabled.Dispose();
        component->Expire();
    }
    object.Expire();
    // An object with nothing above it, such as a scene's root, stays with its owner.
    if (SceneTree::Above(object) != nullptr) lists->destroyed.push_back(SceneTree::Detach(object));
}

void LifeCycle::EndFrame() {
    // An OnDestroy may doom further objects. They land in the emptied list and are served by the
    // next round.
    while (!lists->doomed.empty()) {
        for (const Ref<SceneObject>& object : std::exchange(lists->doomed, {})) {
            if (object) Destroy(*object);
        }
    }
    if (lists->destroyed.empty()) return;
    lists->destroyed.clear();
    std::erase(lists->woken, nullptr);
    std::erase(lists->beginning, nullptr);
    std::erase(lists->stepping, nullptr);
}

}  // namespace quoits

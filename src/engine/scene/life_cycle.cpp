#include "engine/scene/life_cycle.h"

#include "engine/base/static.h"
#include "engine/scene/scene_tree.h"

namespace quoits {
namespace {

struct Lists {
    std::vector<Ref<Component>> woken;
    std::vector<Ref<SceneObject>> doomed;
    std::vector<std::unique_ptr<SceneObject>> destroyed;
};

Static<Lists> lists;

/// By index, because a step may wake more components; those are served too.
template <class Step>
void ForEachRunning(const Step& step) {
    const std::vector<Ref<Component>>& woken = lists->woken;
    for (std::size_t i = 0; i < woken.size(); ++i) {
        Component* component = woken[i].Get();
        if (component != nullptr && component->IsRunning()) Guard([&] { step(*component); });
    }
}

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
    for (const Ref<SceneObject>& child : Snapshot(object.Children())) {
        if (child && child->IsActive()) Settle(*child);
    }
}

void LifeCycle::Settle(Component& component) {
    const bool running = component._woken && component._enabled && component.Object().IsActiveInHierarchy();
    if (std::exchange(component._running, running) == running) return;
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
    if (std::exchange(component._woken, true)) return;
    lists->woken.emplace_back(&component);
    Guard([&] { component.OnWake(); });
}

void LifeCycle::StepFrame() {
    ForEachRunning([](Component& component) {
        if (!std::exchange(component._begun, true)) component.OnFirstFrame();
    });
    ForEachRunning([](Component& component) {
        if (component._begun) component.OnFrame();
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
    if (SceneTree::Above(object) != nullptr) lists->destroyed.push_back(SceneTree::Detach(object));
}

void LifeCycle::EndFrame() {
    while (!lists->doomed.empty()) {
        for (const Ref<SceneObject>& object : std::exchange(lists->doomed, {})) {
            if (object) Destroy(*object);
        }
    }
    if (lists->destroyed.empty()) return;
    lists->destroyed.clear();
    std::erase(lists->woken, nullptr);
}

}  // namespace quoits

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace quoits {

class Component;
class Transform;

/// Whether a search also looks at objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene. It owns its components and its children; everything else holds a `Ref` to it. Its
/// first component is always its `Transform`, through which the tree is walked and changed.
class SceneObject final : public Referent {
public:
    enum class Kind { Plain, Interface };

    /// A new, empty object that is switched on; without a parent it stands in the active scene. One of the
    /// kind `Interface` has a `RectTransform`.
    static SceneObject& Create(std::string name, Ref<Transform> parent = {}, Kind kind = Kind::Plain);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of its scene down, joined by slashes.
    std::string Path() const;

    /// The object's own switch.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const;
    /// Wakes, enables or disables the components at and below the object before it returns.
    void SetActive(bool active);

    Transform& GetTransform() const;
    /// Null at the top of a scene.
    SceneObject* Parent() const;
    /// Good only until the tree changes: walk `Transform::Children()` where a callback may run.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Wakes at once when the object is switched on.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    /// The first `T`; unset when there is none.
    template <class T>
    Ref<T> GetComponent() const {
        return Find<T>();
    }

    /// The first `T`, which may be any interface and not only a component class; null when there is none.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& RequireComponent() const {
        if (T* found = Find<T>()) return *found;
        ThrowMissingComponent(typeid(T));
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// On this object and all below it, depth first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Visit(search, [&found](const SceneObject& object) { object.Collect(found); });
        return found;
    }

    /// Calls `visit` with this object and all below it, depth first. It must not change the tree.
    template <class Visitor>
    void Visit(Search search, const Visitor& visit) const {
        if (search == Search::ActiveOnly && !_active) return;
        visit(const_cast<SceneObject&>(*this));
        for (const auto& child : _children) child->Visit(search, visit);
    }

    /// Destroys the object and all below it at the end of the frame.
    void Destroy();
    /// Takes it out of the tree and makes every reference to it stale now. Its memory lasts until the end
    /// of the frame, so code that is running inside it may run on.
    void DestroyImmediately();

private:
    friend class LifeCycle;
    friend class SceneTree;

    SceneObject(std::string name, Kind kind);

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    std::string _name;
    bool _active = true;
    bool _dying = false;
    /// The top objects of a scene have a parent too: the scene's hidden root.
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
};

}  // namespace quoits

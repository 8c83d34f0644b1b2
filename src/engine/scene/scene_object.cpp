/*
 * Creates scene nodes and passes their changes on. A node is constructed with its transform and
 * joins the tree through SceneTree; switching, adding components and destroying then go to
 * LifeCycle, which calls the components' steps.
 */
#include "engine/scene/scene_object.h"

#include "engine/base/error.h"
#include "engine/base/type_name.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"

namespace quoits {

SceneObject& SceneObject::Create(std::string name, Ref<Transform> parent, Kind kind) {
    SceneObject& object = SceneTree::Adopt(parent ? parent->Object() : Scenes::ActiveRoot(),
                                           SceneTree::Make(std::move(name), kind));
    LifeCycle::Settle(object);
    return object;
}

SceneObject::SceneObject(std::string name, Kind kind) : _name(std::move(name)) {
    if (kind == Kind::Interface) {
        _components.push_back(std::make_unique<RectTransform>());
    } else {
        _components.push_back(std::make_unique<Transform>());
    }
    // Set by hand, as the transform does not pass through AddComponent and gets no OnAttach.
    _components.back()->_object = this;
}

// Defined here because the header only declares Component, and deleting one needs the full class.
SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return Parent() != nullptr ? Parent()->Path() + '/' + _name : _name;
}

bool SceneObject::IsActiveInHierarchy() const {
    // The hidden root counts as well, so nothing is active in a scene whose root is off.
    return _active && !_dying && (_parent == nullptr || _parent->IsActiveInHierarchy());
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) != active) LifeCycle::Settle(*this);
}

Transform& SceneObject::GetTransform() const {
    return static_cast<Transform&>(*_components.front());
}

SceneObject* SceneObject::Parent() const {
    return _parent != nullptr && _parent->_parent != nullptr ? _parent : nullptr;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    // The order is OnAttach, OnWake, OnEnable. On an object that is not active only OnAttach runs.
    added.OnAttach();
    LifeCycle::Wake(added);
    LifeCycle::Settle(added);
    return added;
}

void SceneObject::Destroy() {
    LifeCycle::DestroyAtEndOfFrame(*this);
}

void SceneObject::DestroyImmediately() {
    LifeCycle::Destroy(*this);
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
    throw UnsetReferenceError("'{}' has no {}", Path(), TypeName(type));
}

}  // namespace quoits

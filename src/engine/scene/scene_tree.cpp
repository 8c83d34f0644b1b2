/*
 * Makes nodes and changes the tree, keeping the child's parent pointer and the parent's owning
 * list in step. No life-cycle step is called here; callers settle the object where needed, as
 * SceneObject::Create does.
 */
#include "engine/scene/scene_tree.h"

#include <algorithm>

#include "engine/base/activity.h"
#include "engine/base/error.h"

namespace quoits {

std::unique_ptr<SceneObject> SceneTree::Make(std::string name, SceneObject::Kind kind) {
    // The constructor is private, which `make_unique` could not call.
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name), kind));
}

std::unique_ptr<SceneObject> SceneTree::MakeRoot(std::string name) {
    std::unique_ptr<SceneObject> root = Make(std::move(name), SceneObject::Kind::Plain);
    // Off, so that objects built below it do not wake until the root is switched on.
    root->_active = false;
    return root;
}

SceneObject& SceneTree::Adopt(SceneObject& parent, std::unique_ptr<SceneObject> child) {
    child->_parent = &parent;
    return *parent._children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneTree::Detach(SceneObject& object) {
    const int index = IndexOf(object);
    auto& siblings = object._parent->_children;
    // Moved out first, because erasing the entry would otherwise destroy the object.
    std::unique_ptr<SceneObject> detached = std::move(siblings[index]);
    siblings.erase(siblings.begin() + index);
    object._parent = nullptr;
    return detached;
}

void SceneTree::Move(SceneObject& object, SceneObject& parent) {
    for (const SceneObject* above = &parent; above != nullptr; above = above->_parent) {
        if (above == &object) throw ArgumentError("'{}' cannot stand below itself", object.Path());
    }
    // Keeps its place among its siblings; under a new parent it becomes the last child.
    if (object._parent == &parent) return;
    Adopt(parent, Detach(object));
    Activity::Note();
}

int SceneTree::IndexOf(const SceneObject& object) {
    if (object._parent == nullptr) throw UnsetReferenceError("'{}' has been destroyed", object.Name());
    const auto& siblings = object._parent->_children;
    return static_cast<int>(std::ranges::find(siblings, &object, &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void SceneTree::SetIndex(SceneObject& object, int index) {
    const int from = IndexOf(object);
    auto& siblings = object._parent->_children;
    // An index out of range means the nearest end. In [a, b, c, d], moving a to 2 gives [b, c, a,
    // d], and moving d to 1 gives [a, d, b, c].
    const int to = std::clamp(index, 0, SizeOf(siblings) - 1);
    const auto first = siblings.begin();
    if (from != to) Activity::Note();
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
}

SceneObject& SceneTree::RootOf(SceneObject& object) {
    return object._parent != nullptr ? RootOf(*object._parent) : object;
}

}  // namespace quoits

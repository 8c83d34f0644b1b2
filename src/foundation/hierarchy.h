#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/error.h"
#include "engine/scene/scenes.h"

/// Lists of scene objects, and the children of one.
namespace quoits {

namespace detail {
void LogNullElement(const std::type_info& type, int index, std::string_view listName, const Component* focus);
}

namespace VarnExtensions {

/// For scene objects, or for the objects of components. It walks a copy: what wakes may change the list.
template <class T>
void SetActiveAll(std::vector<Ref<T>> list, bool active) {
    for (const Ref<T>& element : list) element->SetActive(active);
}

template <class T>
void SetActive(const std::vector<Ref<T>>& list, bool active) {
    SetActiveAll(list, active);
}

/// Switches that one on and every other off.
template <class T>
void SetActiveIndex(std::vector<Ref<T>> list, int index) {
    for (int i = 0; i < SizeOf(list); ++i) list[i]->SetActive(i == index);
}

/// The `T` of each direct child that has one, whether the child is switched on or not. `ifActive` asks about
/// the parent: while that is switched off there are none.
template <class T>
std::vector<Ref<T>> GetComponentsInFirstBornChildren(const Transform& parent, bool ifActive = false) {
    std::vector<Ref<T>> found;
    if (ifActive && !parent.Object().IsActive()) return found;
    for (const auto& child : parent.Object().Children()) {
        if (const Ref<T> component = child->GetComponent<T>()) found.push_back(component);
    }
    return found;
}

/// These two go by each direct child's own switch.
int ChildCountActive(const Transform& parent);
/// Unset when there are not that many.
Ref<Transform> GetActiveChild(const Transform& parent, int i);

/// The last child first; at the end of the frame unless `immediately`.
void DestroyAllChildren(const Transform& parent, bool immediately = false);
void DestroyAllChildrenExcept(const Transform& parent, Ref<Transform> except, bool immediately = false);

/// Moves every child into a new one that fills `rect`, and gives that.
RectTransform& AllChildrenToContainer(RectTransform& rect, std::string containerName);

/// Local position and scale; the rotation stays.
void Reset(Transform& transform);

/// In the active scene, also on objects that are switched off.
template <class T>
std::vector<Ref<T>> FindObjectsOfTypeAll() {
    return Scenes::ActiveRoot().GetComponentsInChildren<T>(Search::IncludeInactive);
}

/// In the active scene, on objects that are switched on.
template <class T>
std::vector<Ref<T>> FindObjectsOfTypeAll2() {
    return Scenes::ActiveRoot().GetComponentsInChildren<T>(Search::ActiveOnly);
}

/// Logs an error for each element that is unset or destroyed, with `focus` as its context.
template <class T>
bool AnyNull(const std::vector<Ref<T>>& list, std::string_view listName, const Component* focus = nullptr) {
    bool any = false;
    for (int i = 0; i < SizeOf(list); ++i) {
        if (list[i]) continue;
        detail::LogNullElement(typeid(T), i, listName, focus);
        any = true;
    }
    return any;
}

/// An index beyond the end gives the last element.
template <class List>
decltype(auto) GetInRange(List& list, int index) {
    return At(list, std::min(index, SizeOf(list) - 1));
}

}  // namespace VarnExtensions
}  // namespace quoits

#include "foundation/hierarchy.h"

#include <utility>

#include "engine/base/type_name.h"

namespace quoits {

void detail::LogNullElement(const std::type_info& type, int index, std::string_view listName,
                            const Component* focus) {
    const std::string element = fmt::format("{} at position {} in list {}", TypeName(type), index, listName);
    if (focus != nullptr) {
        focus->LogError("{} is NULL", element);
    } else {
        Log::Error("{}is NULL", element);
    }
}

namespace VarnExtensions {

int ChildCountActive(const Transform& parent) {
    return static_cast<int>(std::ranges::count_if(parent.Object().Children(), &SceneObject::IsActive));
}

Ref<Transform> GetActiveChild(const Transform& parent, int i) {
    for (const auto& child : parent.Object().Children()) {
        if (child->IsActive() && i-- == 0) return &child->GetTransform();
    }
    return nullptr;
}

void DestroyAllChildren(const Transform& parent, bool immediately) {
    DestroyAllChildrenExcept(parent, nullptr, immediately);
}

void DestroyAllChildrenExcept(const Transform& parent, Ref<Transform> except, bool immediately) {
    std::vector<Ref<Transform>> children = parent.Children();
    std::ranges::reverse(children);
    for (const Ref<Transform>& child : children) {
        if (!child || child == except) continue;
        if (immediately) {
            child->Object().DestroyImmediately();
        } else {
            child->Object().Destroy();
        }
    }
}

RectTransform& AllChildrenToContainer(RectTransform& rect, std::string containerName) {
    const std::vector<Ref<Transform>> children = rect.Children();
    auto& container = SceneObject::Create(std::move(containerName), &rect, SceneObject::Kind::Interface)
                          .RequireComponent<RectTransform>();
    container.anchorMin = {0, 0};
    container.anchorMax = {1, 1};
    container.sizeDelta = {0, 0};
    for (const Ref<Transform>& child : children) child->SetParent(&container);
    return container;
}

void Reset(Transform& transform) {
    transform.SetLocalPosition({});
    transform.localScale = {1, 1, 1};
}

}  // namespace VarnExtensions
}  // namespace quoits

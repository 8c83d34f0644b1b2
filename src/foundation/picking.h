#pragma once

#include <functional>
#include <vector>

#include "engine/scene/collider.h"

/// What is at a point, and where the pointer is. Screen and world are related by the main camera.
namespace quoits {

class Canvas;

namespace detail {

template <class T>
Ref<T> AcceptedComponent(Ref<Collider2D> hit, const std::function<bool(T&)>& predicate) {
    const Ref<T> component = hit ? hit->GetComponent<T>() : nullptr;
    return component && (!predicate || predicate(*component)) ? component : nullptr;
}

}  // namespace detail

namespace VarnExtensions {

/// The first `T` that passes `predicate`, on the objects of all colliders at the point; unset without one.
template <class T>
Ref<T> RayCast(Vec2 position, const std::function<bool(T&)>& predicate = {}) {
    for (const Ref<Collider2D>& hit : CollidersAt(position)) {
        if (const Ref<T> component = detail::AcceptedComponent(hit, predicate)) return component;
    }
    return nullptr;
}

/// The same for the first collider alone.
template <class T>
Ref<T> RayCastFirstHit(Vec2 position, const std::function<bool(T&)>& predicate = {}) {
    const std::vector<Ref<Collider2D>> hits = CollidersAt(position);
    return hits.empty() ? nullptr : detail::AcceptedComponent(hits.front(), predicate);
}

/// The point in the canvas's own space that is seen where `worldPosition` is.
Vec3 WorldToUISpace(const Canvas& canvas, Vec2 worldPosition);

/// The pointer's place in the world, snapped to a grid of 0.54 units: x to a cell's left, y to its middle.
Vec3 GetMousePosition();
Vec3 GetMousePostionInWorld();
Vec3 GetMousePostionInWorld(Vec2 screenPosition);

}  // namespace VarnExtensions
}  // namespace quoits

/*
 * Tests points against shapes placed by their object's transform. Contains carries the world point
 * into the object's own space, and each shape then answers for a point relative to its centre.
 * Constructed colliders enter a roster, which CollidersAt searches.
 */
#include "engine/scene/collider.h"

#include "engine/reflect/describe.h"
#include "engine/scene/roster.h"
#include "engine/scene/transform.h"

namespace quoits {

QUOITS_TYPE(Collider2D, Component, offset);
QUOITS_TYPE(BoxCollider2D, Collider2D, size);
QUOITS_TYPE(CircleCollider2D, Collider2D, radius);

Collider2D::Collider2D() {
    Roster<Collider2D>::Enter(*this);
}

bool Collider2D::Contains(Vec2 worldPoint) const {
    const Affine toWorld = GetTransform().Place().toWorld;
    // An object scaled to zero has no inverse and contains nothing. The offset is subtracted after
    // the inverse because it is in object space, so it turns and scales too.
    return toWorld.IsInvertible() && ShapeContains(toWorld.Inverse().Point(worldPoint) - offset);
}

Vec2 Collider2D::WorldCenter() const {
    return GetTransform().Place().toWorld.Point(offset);
}

bool BoxCollider2D::ShapeContains(Vec2 point) const {
    // A size of 2 by 1 spans -1 to 1 across and -0.5 to 0.5 up.
    return Rect{-size / 2.0F, size / 2.0F}.Contains(point);
}

bool CircleCollider2D::ShapeContains(Vec2 point) const {
    return glm::length(point) <= radius;
}

std::vector<Ref<Collider2D>> CollidersAt(Vec2 worldPoint) {
    std::vector<Ref<Collider2D>> found;
    Roster<Collider2D>::ForEachRunning([&](Collider2D& collider) {
        if (collider.Contains(worldPoint)) found.emplace_back(&collider);
    });
    return found;
}

}  // namespace quoits

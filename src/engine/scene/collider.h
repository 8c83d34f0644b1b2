#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace quoits {

/// A shape that can be picked by a point. It is given in its object's own space, and moves, turns and scales
/// with it.
class Collider2D : public Component {
public:
    Vec2 offset;

    Collider2D();

    bool Contains(Vec2 worldPoint) const;
    Vec2 WorldCenter() const;

private:
    /// `point` is measured from the shape's centre.
    virtual bool ShapeContains(Vec2 point) const = 0;
};

class BoxCollider2D final : public Collider2D {
public:
    Vec2 size{1, 1};

private:
    bool ShapeContains(Vec2 point) const override;
};

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5F;

private:
    bool ShapeContains(Vec2 point) const override;
};

/// The running colliders that contain the point, in the order they were made.
std::vector<Ref<Collider2D>> CollidersAt(Vec2 worldPoint);

}  // namespace quoits

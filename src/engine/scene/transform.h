#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace quoits {

/// Where an object stands in the world.
struct Placement {
    Affine toWorld;
    /// Its interface rectangle in its own space; empty for a plain transform.
    Rect rect;
};

/// A component that may decide where its object stands, in place of the transform's fields.
class PlacementDriver {
public:
    /// Asked each time, so it is never out of date. Unset leaves it to the transform.
    virtual std::optional<Placement> DrivenPlacement() const = 0;

protected:
    ~PlacementDriver() = default;
};

/// An object's place in the tree and in space. The world is flat: z is carried along and added up, but
/// moves nothing on screen, and the z of a scale is ignored.
class Transform : public Component {
public:
    Shown<Vec3> localScale{Vec3{1, 1, 1}};
    Shown<Quat> localRotation;

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 Position() const;
    /// Under a parent that is scaled to nothing every local position is the same place; it then stays.
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);

    Placement Place() const;
    /// While one lives, nothing moves, so each transform is placed once: a drawing's place is its
    /// ancestors' too. Not nested.
    class SameWhile {
    public:
        SameWhile();
        ~SameWhile();
        SameWhile(const SameWhile&) = delete;
        SameWhile& operator=(const SameWhile&) = delete;
    };
    /// The same from the parent's placement: the cheap way for a walk down the tree.
    Placement PlaceWithin(const Placement& parent) const;
    Vec3 LocalToWorld(Vec3 point) const;
    Vec3 WorldToLocal(Vec3 point) const;

    /// `driver` is a component of the same object, and so lives as long.
    void SetDriver(PlacementDriver& driver) { _driver = &driver; }
    PlacementDriver* Driver() const { return _driver; }

    /// What stays the same when an object moves to another parent.
    enum class Keep { World, Local };

    /// Unset at the top of a scene.
    Ref<Transform> Parent() const;
    /// Makes it the last child of `parent`, or a top object of its scene when `parent` is unset.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::World);

    int ChildCount() const;
    Transform& Child(int index) const;
    /// A copy, which stays good whatever a callback does to the tree.
    std::vector<Ref<Transform>> Children() const;

    /// Later siblings are drawn on top in an interface.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

protected:
    /// The point of the parent's rectangle from which `_offset` is measured.
    virtual Vec2 AnchorPoint(const Rect& /*parent*/) const { return {}; }
    virtual Rect RectWithin(const Rect& /*parent*/) const { return {}; }

    Placement ParentPlacement() const;

    Shown<Vec3> _offset;

private:
    PlacementDriver* _driver = nullptr;
    /// Of the `SameWhile` in which it was last placed.
    mutable std::int64_t _placedIn = 0;
    mutable Placement _placed;

    static const bool kDescribed;
};

/// The transform of an interface object: a rectangle that hangs from its parent's. Anchors and the pivot
/// are fractions from the bottom left; y is up.
class RectTransform final : public Transform {
public:
    Shown<Vec2> anchorMin{Vec2{0.5F, 0.5F}};
    Shown<Vec2> anchorMax{Vec2{0.5F, 0.5F}};
    Shown<Vec2> pivot{Vec2{0.5F, 0.5F}};
    /// How much larger it is than the span of its anchors: its size, when the anchors coincide.
    Shown<Vec2> sizeDelta{Vec2{100, 100}};

    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const { return *_offset; }
    void SetAnchoredPosition(Vec2 position) { _offset = Vec3(position, _offset->z); }

    /// In its own space, where the pivot is the origin.
    Rect LocalRect() const { return Place().rect; }
    Vec2 Size() const { return LocalRect().Size(); }
    /// Sets `sizeDelta` so that the rectangle gets that size with its present anchors.
    void SetSize(Vec2 size) { sizeDelta = *sizeDelta + size - Size(); }

private:
    Vec2 AnchorPoint(const Rect& parent) const override;
    Rect RectWithin(const Rect& parent) const override;
};

}  // namespace quoits

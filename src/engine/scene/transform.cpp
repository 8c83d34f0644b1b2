/*
 * Works out where objects stand by going up the tree: a placement is the parent's placement
 * combined with the transform's own fields, unless a driver supplies it whole. The setters for
 * world values go the other way and turn them into local fields under the present parent.
 * Placements are worked out afresh on each call except while a SameWhile lives, whose number tells
 * which stored placements are still good. Changes of parent go through SceneTree and are finished
 * by LifeCycle::Settle.
 */
#include "engine/scene/transform.h"

#include <cstring>
#include <limits>

#include "engine/base/error.h"
#include "engine/base/static.h"
#include "engine/reflect/describe.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene_tree.h"

namespace quoits {
namespace {

float Depth(Ref<Transform> transform) {
    return transform ? transform->Position().z : 0.0F;
}

Quat RotationOf(Ref<Transform> transform) {
    return transform ? transform->Rotation() : Quat();
}

// Lengths carry no sign, so a mirrored axis counts like a plain one.
Vec2 Stretch(const Affine& map) {
    return {glm::length(map.x), glm::length(map.y)};
}

/// The `SameWhile` that lives, counted from 1; 0 while none does.
Static<std::int64_t> stillness;
// Only ever counts up, so a placement stored under an earlier SameWhile cannot pass for one of the
// present.
Static<std::int64_t> stillnesses;

}  // namespace

const bool Transform::kDescribed = (Description<Transform, Component>("Transform")
                                        .Field<&Transform::_offset>("position")
                                        .Field<&Transform::localRotation>("rotation")
                                        .Field<&Transform::localScale>("scale"),
                                    true);

QUOITS_TYPE(RectTransform, Transform, anchorMin, anchorMax, pivot).Field<&RectTransform::sizeDelta>("size");

Vec3 Transform::LocalPosition() const {
    return *_offset + Vec3(AnchorPoint(ParentPlacement().rect), 0);
}

void Transform::SetLocalPosition(Vec3 position) {
    _offset = position - Vec3(AnchorPoint(ParentPlacement().rect), 0);
}

Vec3 Transform::Position() const {
    // The affine map is flat, so z is summed separately up the tree: an offset of 1 under a parent
    // at depth 2 gives 3.
    return {Place().toWorld.origin, _offset->z + Depth(Parent())};
}

void Transform::SetPosition(Vec3 position) {
    const Affine parent = ParentPlacement().toWorld;
    if (parent.IsInvertible())
        SetLocalPosition({parent.Inverse().Point(position), position.z - Depth(Parent())});
}

Quat Transform::Rotation() const {
    return RotationOf(Parent()) * *localRotation;
}

void Transform::SetRotation(const Quat& rotation) {
    // The conjugate undoes a rotation only for a quaternion of length one, so the parents'
    // rotations must be normalised.
    localRotation = glm::conjugate(RotationOf(Parent())) * rotation;
}

Placement Transform::Place() const {
    if (*stillness == 0) return PlaceWithin(ParentPlacement());
    if (_placedIn != *stillness) {
        // ParentPlacement calls Place on the parent, so this stores the placements of all
        // ancestors on the way, and siblings find them ready.
        _placed = PlaceWithin(ParentPlacement());
        _placedIn = *stillness;
    }
#ifndef NDEBUG
    // Whatever moves a transform while they are held still would be drawn where it was.
    const Placement fresh = PlaceWithin(ParentPlacement());
    if (std::memcmp(&fresh.toWorld, &_placed.toWorld, sizeof(Affine)) != 0 ||
        std::memcmp(&fresh.rect, &_placed.rect, sizeof(Rect)) != 0)
        throw Error("{} moved while transforms were held still", Object().Name());
#endif
    return _placed;
}

Transform::SameWhile::SameWhile() {
    // A nested one would set stillness to 0 when it ends, and so end the outer one early.
    if (*stillness != 0) throw Error("transforms are held still already");
    *stillness = ++*stillnesses;
}

Transform::SameWhile::~SameWhile() {
    *stillness = 0;
}

Placement Transform::PlaceWithin(const Placement& parent) const {
    if (_driver != nullptr) {
        // A driven placement is final: neither the parent's placement nor the local fields enter
        // into it. They still decide Rotation, which does not ask the driver.
        if (const std::optional<Placement> driven = _driver->DrivenPlacement()) return *driven;
    }
    const Affine local = Affine::From(Vec2(*_offset) + AnchorPoint(parent.rect), *localRotation, *localScale);
    return {parent.toWorld * local, RectWithin(parent.rect)};
}

Placement Transform::ParentPlacement() const {
    const SceneObject* parent = Object().Parent();
    return parent != nullptr ? parent->GetTransform().Place() : Placement{};
}

Vec3 Transform::LocalToWorld(Vec3 point) const {
    return {Place().toWorld.Point(point), point.z + Position().z};
}

Vec3 Transform::WorldToLocal(Vec3 point) const {
    return {Place().toWorld.Inverse().Point(point), point.z - Position().z};
}

Ref<Transform> Transform::Parent() const {
    const SceneObject* parent = Object().Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    // With the parent unchanged nothing happens at all: the object is not moved behind its
    // siblings either.
    if (parent == Parent()) return;
    // World values depend on the parent, so they must be read before the move.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Affine before = ParentPlacement().toWorld;
    SceneTree::Move(Object(), parent ? parent->Object() : SceneTree::RootOf(Object()));
    const Affine after = ParentPlacement().toWorld;
    // If either parent is scaled to nothing, the world values cannot be carried over, and the
    // local fields stay as they are.
    if (keep == Keep::World && before.IsInvertible() && after.IsInvertible()) {
        SetPosition(position);
        SetRotation(rotation);
        // Moving from a parent stretched by 2 to one stretched by 4 multiplies the local scale by
        // 2 / 4 = 0.5, which keeps the size on screen.
        localScale *= Vec3(Stretch(before) / Stretch(after), 1);
    }
    LifeCycle::Settle(Object());
}

int Transform::ChildCount() const {
    return SizeOf(Object().Children());
}

Transform& Transform::Child(int index) const {
    return At(Object().Children(), index)->GetTransform();
}

std::vector<Ref<Transform>> Transform::Children() const {
    std::vector<Ref<Transform>> children;
    children.reserve(Object().Children().size());
    for (const auto& child : Object().Children()) children.emplace_back(&child->GetTransform());
    return children;
}

int Transform::SiblingIndex() const {
    return SceneTree::IndexOf(Object());
}

void Transform::SetSiblingIndex(int index) {
    SceneTree::SetIndex(Object(), index);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    // The pivot picks a point within the span of the anchors. Across a parent from -100 to 100,
    // with anchors at 0.25 and 0.75 and a pivot of 1, that is -100 + 200 * 0.75 = 50.
    return parent.min + parent.Size() * (*anchorMin + (*anchorMax - *anchorMin) * *pivot);
}

Rect RectTransform::RectWithin(const Rect& parent) const {
    // In a parent 200 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20 give 200 * 0.5 + 20 =
    // 120. With a pivot of 0.25 the rectangle then runs from -30 to 90.
    const Vec2 size = parent.Size() * (*anchorMax - *anchorMin) + *sizeDelta;
    return {-*pivot * size, (Vec2(1) - *pivot) * size};
}

}  // namespace quoits

/*
 * Places an object just inside an edge of the main camera's view. Both Anchor overloads and
 * GetAnchor go through InsideEdge, which replaces the coordinate across the edge and keeps the
 * others. The edge is either given or derived from a warning type and a start point. The view is
 * read at each call, so an object placed here does not follow a camera that moves afterwards.
 */
#include "ui/screen_anchor.h"

#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace quoits {
namespace {

Vec3 ViewportPoint(Vec2 point) {
    return Camera::Main()->ViewportToWorldPoint(point);
}

/// `point`, moved straight to where it is `inset` inside that edge of the view.
Vec3 InsideEdge(AnchorEnum edge, Vec3 point, Vec2 inset) {
    // Viewport point (0, 0) is the bottom left corner and (1, 1) the top right. If the view's top
    // is at y = 5, an inset of 0.5 gives 4.5 for TOP.
    switch (edge) {
        case AnchorEnum::TOP: return {point.x, ViewportPoint({1, 1}).y - inset.y, point.z};
        case AnchorEnum::LEFT: return {ViewportPoint({0, 0}).x + inset.x, point.y, point.z};
        case AnchorEnum::RIGHT: return {ViewportPoint({1, 1}).x - inset.x, point.y, point.z};
        case AnchorEnum::BOTTOM: return {point.x, ViewportPoint({0, 0}).y + inset.y, point.z};
        default: return point;
    }
}

bool IsEdge(AnchorEnum anchor) {
    // Also turns away a number that is no enumerator.
    return anchor != AnchorEnum::CENTER && IsEnumerator(anchor);
}

AnchorEnum EdgeFor(WarningType warningType, Vec3 start) {
    switch (warningType) {
        // CENTER is no edge, so InsideEdge hands the start point back unchanged.
        case WarningType::None: return AnchorEnum::CENTER;
        // The sign picks the side: x = -2 goes to LEFT, while 0 and above go to RIGHT.
        case WarningType::BorderX: return start.x < 0 ? AnchorEnum::LEFT : AnchorEnum::RIGHT;
        case WarningType::BorderY: return start.y < 0 ? AnchorEnum::BOTTOM : AnchorEnum::TOP;
        // A direction maps to the edge that the movement begins at, so downwards gives TOP.
        case WarningType::DirectionDown: return AnchorEnum::TOP;
        case WarningType::DirectionUp: return AnchorEnum::BOTTOM;
        case WarningType::DirectionRightToLeft: return AnchorEnum::RIGHT;
        case WarningType::DirectionLeftToRight: return AnchorEnum::LEFT;
    }
    // Reached only with a value outside the cases above.
    throw ArgumentOutOfRangeError("warningType");
}

constexpr void (AnchorToScreenCorner::*kAnchorByRatio)(float) const = &AnchorToScreenCorner::Anchor;

}  // namespace

QUOITS_TYPE(AnchorToScreenCorner, Component, AnchorAt, Size)
    .Operation<kAnchorByRatio>("Anchor")
    .Operation<&AnchorToScreenCorner::Test>("Test");

void AnchorToScreenCorner::Anchor(AnchorEnum anchor, float ratio) const {
    if (!IsEdge(anchor)) return;
    // The ratio goes into both axes, but only the one along the edge survives: 0.25 at TOP lies a
    // quarter of the way across the view.
    GetTransform().SetPosition(InsideEdge(anchor, ViewportPoint({ratio, ratio}), Size / 2.0F));
}

void AnchorToScreenCorner::Anchor(Vec3 start, WarningType warningType) const {
    GetTransform().SetPosition(InsideEdge(EdgeFor(warningType, start), start, Size / 2.0F));
}

Vec3 AnchorToScreenCorner::GetAnchor(AnchorEnum anchor, float position, Vec2 size) {
    // Here position is a world coordinate, not a fraction of the view, and size is the whole
    // inset, not halved as in Anchor. Anything but an edge gives the zero vector.
    return IsEdge(anchor) ? InsideEdge(anchor, {position, position, 0}, size) : Vec3();
}

AnchorEnum AnchorToScreenCorner::GetReverseAnchor(AnchorEnum anchor) {
    switch (anchor) {
        case AnchorEnum::TOP: return AnchorEnum::BOTTOM;
        case AnchorEnum::BOTTOM: return AnchorEnum::TOP;
        case AnchorEnum::LEFT: return AnchorEnum::RIGHT;
        case AnchorEnum::RIGHT: return AnchorEnum::LEFT;
        default: return AnchorEnum::CENTER;
    }
}

}  // namespace quoits

/*
 * Moves the content by writing its anchored position, within limits that Range works out afresh
 * from the present layout at each use. Drags, the wheel and SetNormalizedPosition move it at once
 * through MoveTo. Advance then compares the position with `_lastPosition` to measure a drag's
 * speed, to notice that something else moved the content, or to let it coast, and announces the
 * result. Positions, limits and drag points all share the space of the content's parent, so they
 * can be subtracted from one another directly.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/ports/input.h"
#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/roster.h"

namespace quoits {
namespace {

/// Lengths, in interface units, and speeds below these count as none.
constexpr float kLeastLength = 0.05F;
constexpr float kLeastSpeed = 4;
/// How quickly, per second, the measured speed follows the pointer's, and the content springs back.
constexpr float kSpeedResponse = 20;
constexpr float kSpringRate = 14;
/// How far the content first follows the pointer past an end.
constexpr float kGive = 0.55F;

Vec2 HeldTo(const Rect& range, Vec2 position) {
    return glm::clamp(position, range.min, range.max);
}

/// Ever less of an overshoot, and never the whole view.
Vec2 Resisted(Vec2 overshoot, Vec2 view) {
    const Vec2 pull = overshoot * kGive;
    return pull / (1.0F + glm::abs(pull) / glm::max(view, Vec2(1)));
}

}  // namespace

QUOITS_TYPE(ScrollView, Component, content, viewport, horizontal, vertical, movement, inertia,
            decelerationRate, wheelStep);

ScrollView::ScrollView() {
    // Through the roster, `Widgets::LayOut` finds the view and advances it.
    Roster<ScrollView>::Enter(*this);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // Measured from the greatest position, where the bottom left shows. With a range from -600 to
    // 0, a position of -150 gives 150 / 600 = 0.25.
    const Vec2 travelled = range.max - content->AnchoredPosition();
    const auto share = [&](int axis) {
        return range.Size()[axis] > kLeastLength ? travelled[axis] / range.Size()[axis] : 0;
    };
    return {share(0), share(1)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Rect range = Range();
    MoveTo(range.max - range.Size() * position);
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Starts the measurement afresh, so that movement from before the drag does not count towards
    // its speed.
    _lastPosition = content->AnchoredPosition();
    _drag = {ToContentSpace(event.position), _lastPosition};
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_drag) return;
    // Reckoned from the start of the drag, not from the present position, so that the resistance
    // past an end is not applied again to its own result.
    const Vec2 wanted = _drag->contentStart + ToContentSpace(event.position) - _drag->pointerStart;
    const Vec2 held = movement == ScrollMovement::Unrestricted ? wanted : HeldTo(Range(), wanted);
    MoveTo(movement == ScrollMovement::Elastic ? held + Resisted(wanted - held, ViewRect().Size()) : held);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    _drag.reset();
    // Without this, Advance would take the drag's last step for a move by something else and stop
    // the content instead of letting it coast.
    _lastPosition = content->AnchoredPosition();
}

void ScrollView::OnWheel(Vec2 notches) {
    // A view that does not scroll vertically turns the vertical wheel into sideways movement: (0,
    // 1) becomes (-1, 0).
    const Vec2 turn = vertical ? notches : Vec2(notches.x - notches.y, 0);
    const Vec2 wanted = content->AnchoredPosition() - turn * wheelStep;
    MoveTo(movement == ScrollMovement::Unrestricted ? wanted : HeldTo(Range(), wanted));
    StopMovement();
}

void ScrollView::Advance(float seconds) {
    if (!content || !ContentSpace().toWorld.IsInvertible()) return;
    // Drops the drag on release even if OnEndDrag was not called.
    if (!Use<Input>().IsHeld()) _drag.reset();

    const Vec2 moved = content->AnchoredPosition() - _lastPosition;
    if (_drag) {
        // At 1/60 of a second the weight is 20/60, so the speed goes a third of the way to the
        // pointer's. Without inertia it stays at the zero that OnBeginDrag set.
        if (inertia && seconds > 0) _velocity = Lerp(_velocity, moved / seconds, seconds * kSpeedResponse);
    } else if (moved != Vec2()) {
        StopMovement();
    } else {
        Coast(seconds);
    }
    if (movement == ScrollMovement::Clamped) Clamp();
    // Taken after coasting and clamping, so that the view's own movement is not mistaken for
    // another's next time.
    _lastPosition = content->AnchoredPosition();
    Announce();
}

bool ScrollView::IsSettled() const {
    if (!content || !ContentSpace().toWorld.IsInvertible()) return true;
    if (_drag || _velocity != Vec2()) return false;
    // Only an elastic view springs back by itself.
    if (movement != ScrollMovement::Elastic) return true;
    const Vec2 position = content->AnchoredPosition();
    return glm::all(glm::lessThanEqual(glm::abs(HeldTo(Range(), position) - position), Vec2(kLeastLength)));
}

void ScrollView::OnDisable() {
    _drag.reset();
    StopMovement();
}

void ScrollView::OnPointerDown(const PointerEvent& /*event*/) {
    StopMovement();
}

Placement ScrollView::ContentSpace() const {
    return content->Parent()->Place();
}

Vec2 ScrollView::ToContentSpace(Vec2 screenPoint) const {
    return (Camera::MainView() * ContentSpace().toWorld).Inverse().Point(screenPoint);
}

Rect ScrollView::ViewRect() const {
    const Transform& view = viewport ? *viewport : GetTransform();
    const Placement placement = view.Place();
    // The rectangle is already in the right space here.
    if (content->Parent().Get() == &view) return placement.rect;
    return (ContentSpace().toWorld.Inverse() * placement.toWorld).Bounds(placement.rect);
}

Rect ScrollView::Range() const {
    const Placement inParent = content->PlaceWithin({.rect = ContentSpace().rect});
    const Rect covered = inParent.toWorld.Bounds(inParent.rect);
    const Rect view = ViewRect();
    // Content that is smaller than the view has one place only, which its pivot picks.
    const Vec2 spare = glm::max(view.Size() - covered.Size(), Vec2(0));
    // Shifts the content until its lower edges meet the view's. If it covers -150 to 850 at
    // position -150 and the view is 0 to 400, the greatest position is 0 and the least -600.
    const Vec2 greatest = content->AnchoredPosition() + view.min - covered.min + spare * *content->pivot;
    return {greatest - glm::max(covered.Size() - view.Size(), Vec2(0)), greatest};
}

void ScrollView::MoveTo(Vec2 position) {
    const Vec2 present = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : present.x, vertical ? position.y : present.y});
}

void ScrollView::Coast(float seconds) {
    // The power makes the slowing independent of the frame rate. A rate of 0.135 keeps about 97%
    // of the speed over 1/60 of a second.
    _velocity *= std::pow(Clamp01(decelerationRate), seconds);
    // Ends in an exact zero, which IsSettled tests for.
    if (glm::length(_velocity) < kLeastSpeed) StopMovement();
    Vec2 position = content->AnchoredPosition() + _velocity * seconds;
    if (movement == ScrollMovement::Elastic) {
        const Vec2 held = HeldTo(Range(), position);
        // Over 1/60 of a second about 0.79 is kept, so an overshoot of 10 shrinks to 7.9.
        const float kept = std::exp(-kSpringRate * seconds);
        for (const int axis : {0, 1}) {
            const float overshoot = position[axis] - held[axis];
            if (std::abs(overshoot) <= kLeastLength) continue;
            _velocity[axis] *= kept * kept;
            // Lands exactly on the end once the rest is too small to count.
            position[axis] = held[axis] + (std::abs(overshoot * kept) > kLeastLength ? overshoot * kept : 0);
        }
    }
    MoveTo(position);
}

void ScrollView::Clamp() {
    const Vec2 position = content->AnchoredPosition();
    const Vec2 held = HeldTo(Range(), position);
    // Chasing rounding errors would keep a resting view moving, and so drawing.
    MoveTo(glm::mix(position, held, glm::greaterThan(glm::abs(held - position), Vec2(kLeastLength))));
}

// The first call always announces, since `_announced` starts out unset.
void ScrollView::Announce() {
    const Vec2 position = NormalizedPosition();
    // Compared exactly: of a very long list, the smallest share is several rows.
    if (_announced == position) return;
    _announced = position;
    _changes.OnNext(position);
}

}  // namespace quoits

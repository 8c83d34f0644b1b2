#pragma once

#include "engine/math/math.h"

// What a component derives from to hear of the pointer. An event goes to the object that was hit or to the
// nearest above it that has a running handler of that kind, and there to every such handler.

namespace quoits {

/// In screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The held pointer has left the object, or has come back.
    virtual void OnPointerCrossed(bool /*inside*/) {}
    /// The press is over: released anywhere, taken by a drag, or cancelled.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// The pointer was pressed and released on the object, and no other object took it for a drag.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

/// A drag begins once the held pointer has moved a little, at the position of the press. One that began
/// always ends.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// y is positive away from the user, x to the right.
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace quoits

#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/math.h"
#include "engine/ports/ports.h"

namespace quoits {

/// A finger is the primary button.
enum class PointerButton { Primary, Secondary };

/// The pointer and the keyboard as they stand in this frame: `Use<Input>().WasPressed()`.
///
/// What happens is queued, and a frame takes in at most one press or release. So a tap that is quicker than
/// a frame still has a frame for each, with the pointer where it was at that moment.
class Input final : public Port {
public:
    /// In screen pixels from the bottom left. It stays where a finger was lifted.
    Vec2 PointerPosition() const { return _position; }
    bool WasPressed(PointerButton button = PointerButton::Primary) const { return StateOf(button).pressed; }
    /// True from the frame of the press up to, but not in, the frame of the release.
    bool IsHeld(PointerButton button = PointerButton::Primary) const { return StateOf(button).held; }
    bool WasReleased(PointerButton button = PointerButton::Primary) const { return StateOf(button).released; }
    /// Notches turned in this frame: y is positive away from the user, x to the right.
    Vec2 Wheel() const { return _wheel; }
    /// Keys go by their labels, in either case: "A", "Escape", "Left".
    bool WasKeyPressed(std::string_view key) const;
    const std::vector<std::string>& PressedKeys() const { return _keys; }
    bool IsAnyHeld() const { return IsHeld(PointerButton::Primary) || IsHeld(PointerButton::Secondary); }
    /// Whether this frame took in anything, or a button is held.
    bool HasNews() const { return _tookIn || IsAnyHeld(); }

    void QueueMove(Vec2 position);
    void QueuePress(Vec2 position, PointerButton button = PointerButton::Primary);
    void QueueRelease(Vec2 position, PointerButton button = PointerButton::Primary);
    void QueueWheel(Vec2 notches);
    void QueueKey(std::string key);

    void Poll() override;
    /// What is queued waits for frames.
    bool IsBusy() const override { return !_queue.empty(); }

private:
    struct ButtonState {
        bool pressed = false;
        bool held = false;
        bool released = false;
    };
    struct MoveEvent {
        Vec2 position;
    };
    struct ButtonEvent {
        PointerButton button;
        bool down;
    };
    struct WheelEvent {
        Vec2 notches;
    };
    struct KeyEvent {
        std::string key;
    };

    const ButtonState& StateOf(PointerButton button) const { return _buttons[static_cast<int>(button)]; }
    /// Each returns whether the frame can take in another event.
    bool Apply(const MoveEvent& event);
    bool Apply(const ButtonEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const KeyEvent& event);

    std::deque<std::variant<MoveEvent, ButtonEvent, WheelEvent, KeyEvent>> _queue;
    Vec2 _position;
    std::array<ButtonState, 2> _buttons;
    Vec2 _wheel;
    std::vector<std::string> _keys;
    bool _tookIn = false;
};

}  // namespace quoits

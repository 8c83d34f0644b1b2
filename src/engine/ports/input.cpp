/*
 * Queues input events and applies them in order when polled. Each poll first forgets what held for
 * the last one, then takes events up to and including the first that changes a button. Later
 * events wait for the next poll, so a quick press and release are seen one after the other.
 */
#include "engine/ports/input.h"

#include <algorithm>
#include <cctype>

#include "engine/base/activity.h"

namespace quoits {

bool Input::WasKeyPressed(std::string_view key) const {
    const auto upper = [](unsigned char letter) { return std::toupper(letter); };
    return std::ranges::any_of(_keys, [&](const std::string& pressed) {
        return std::ranges::equal(pressed, key, {}, upper, upper);
    });
}

void Input::QueueMove(Vec2 position) {
    _queue.emplace_back(MoveEvent{position});
}

void Input::QueuePress(Vec2 position, PointerButton button) {
    // The move goes first, so the pointer is already in place when the button changes.
    QueueMove(position);
    _queue.emplace_back(ButtonEvent{button, true});
}

void Input::QueueRelease(Vec2 position, PointerButton button) {
    QueueMove(position);
    _queue.emplace_back(ButtonEvent{button, false});
}

void Input::QueueWheel(Vec2 notches) {
    _queue.emplace_back(WheelEvent{notches});
}

void Input::QueueKey(std::string key) {
    _queue.emplace_back(KeyEvent{std::move(key)});
}

void Input::Poll() {
    // `held` is left alone: it lasts across polls until a release arrives.
    for (ButtonState& button : _buttons) button.pressed = button.released = false;
    _wheel = {0, 0};
    _keys.clear();
    _tookIn = !_queue.empty();
    if (_tookIn) Activity::Note();
    // The pop also runs after the event that ends the loop, so that event is not applied again in
    // the next poll.
    for (bool more = true; more && !_queue.empty(); _queue.pop_front()) {
        more = std::visit([this](const auto& event) { return Apply(event); }, _queue.front());
    }
}

bool Input::Apply(const MoveEvent& event) {
    _position = event.position;
    return true;
}

bool Input::Apply(const ButtonEvent& event) {
    ButtonState& button = _buttons[static_cast<int>(event.button)];
    // A release with no press before it is dropped, and does not end the poll.
    if (!event.down && !button.held) return true;
    button = {.pressed = event.down, .held = event.down, .released = !event.down};
    return false;
}

bool Input::Apply(const WheelEvent& event) {
    // Adds up, since several wheel events may fall into one poll.
    _wheel += event.notches;
    return true;
}

bool Input::Apply(const KeyEvent& event) {
    _keys.push_back(event.key);
    return true;
}

}  // namespace quoits

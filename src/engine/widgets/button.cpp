/*
 * Turns pointer events into clicks and draws the pressed and disabled looks. A press arms the
 * widget, and a click event spends that and goes through `Click` to the `OnClicked` of the button
 * or toggle. The look is worked out in `Modify` from the press state and the time since release,
 * so no transform or colour is changed.
 */
#include "engine/widgets/button.h"

#include "engine/reflect/describe.h"
#include "engine/rx/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget_walk.h"

namespace quoits {
namespace {

/// A press shows at once and fades over this long, so that the quickest tap is seen too.
constexpr double kReleaseSeconds = 0.12;
/// How far a pressed widget sinks, as a share of the height that it loses.
constexpr float kSink = 0.4F;

}  // namespace

QUOITS_TYPE(Clickable, WidgetModifier, interactable, pressedScale, pressedTint, disabledTint)
    .Operation<&Clickable::SetInteractable>("SetInteractable")
    .Operation<&Clickable::Click>("Click");
QUOITS_TYPE(Button, Clickable, onClick);
QUOITS_TYPE(Toggle, Clickable, isOn, checkmark, onValueChanged);

bool Clickable::IsInteractable() const {
    bool allowed = interactable && IsRunning();
    // Climbs to the root and stops at the first group that forbids.
    for (const SceneObject* at = &Object(); allowed && at != nullptr; at = at->Parent()) {
        ForEachRunningOn<CanvasGroup>(*at, [&](const CanvasGroup& group) { allowed &= group.interactable; });
    }
    return allowed;
}

void Clickable::Click() {
    if (IsInteractable()) OnClicked();
}

void Clickable::Modify(WidgetState& state) const {
    const bool usable = IsInteractable();
    if (!usable) state.tint = state.tint * disabledTint;
    const float depth = Depth();
    if (depth == 0) return;

    const Rect rect = state.ScreenRect();
    const float scale = Lerp(1.0F, *pressedScale, depth);
    // Scaling about a point below the centre makes the widget sink. At height 100, centre 200 and
    // scale 0.94, the fixed point is 160 and the centre moves to 197.6: 0.4 of the 6 units lost.
    const Vec2 fixedPoint = rect.Center() - Vec2(0, rect.Height() * kSink);
    state.nudge = state.nudge * Affine{{scale, 0}, {0, scale}, fixedPoint * (1 - scale)};
    if (usable) state.tint = state.tint * Lerp(kWhite, *pressedTint, depth);
}

void Clickable::OnDisable() {
    // Without this, a press cut short by disabling could still click or fade once the widget is
    // enabled again.
    _armed = _pressed = false;
    _releasedAt.reset();
}

void Clickable::OnPointerDown(const PointerEvent& /*event*/) {
    _armed = IsInteractable();
    SetPressed(_armed);
}

void Clickable::OnPointerCrossed(bool inside) {
    // Leaves `_armed` set, so sliding off and back on shows the press again.
    SetPressed(_armed && inside);
}

void Clickable::OnPointerUp(const PointerEvent& /*event*/) {
    SetPressed(false);
}

void Clickable::OnPointerClick(const PointerEvent& /*event*/) {
    // Disarmed before the click runs, so one press gives at most one click.
    if (std::exchange(_armed, false)) Click();
}

void Clickable::SetPressed(bool pressed) {
    // Only a change from pressed to released sets the time, so a second release does not restart
    // the fade.
    if (std::exchange(_pressed, pressed) && !pressed) _releasedAt = Time::Real();
}

float Clickable::Depth() const {
    if (_pressed) return 1;
    // For example, 0.03 seconds after release gives 1 - 0.03 / 0.12 = 0.75.
    return _releasedAt ? Clamp01(static_cast<float>(1 - (Time::Real() - *_releasedAt) / kReleaseSeconds)) : 0;
}

void Button::RemoveAllListeners() {
    _clicks->Dispose();
    // A disposed subject is of no further use, so later subscribers get a new one.
    _clicks.emplace();
}

void Button::OnClicked() {
    InvokeAll(onClick);
    _clicks->OnNext({});
}

void Toggle::OnWake() {
    Own(isOn.Subscribe([this](bool on) {
        if (checkmark) checkmark->SetActive(on);
    }));
    Own(OnValueChanged().Subscribe([this] { InvokeAll(onValueChanged); }));
}

void Toggle::OnClicked() {
    isOn.Set(!isOn.Value());
}

}  // namespace quoits

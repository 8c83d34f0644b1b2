#pragma once

#include <optional>

#include "engine/rx/reactive_property.h"
#include "engine/scene/callback.h"
#include "engine/widgets/pointer_handlers.h"
#include "engine/widgets/widget_state.h"

namespace quoits {

/// A widget that answers a click on any raycast target at or below its object. Its pressed and disabled looks
/// cover that whole branch and are only drawn: transforms and colours stay free for animators.
class Clickable : public WidgetModifier, public PressHandler, public ClickHandler {
public:
    Shown<bool> interactable = true;
    /// About the centre. Give a backdrop that closes a popup 1, and white tints.
    Shown<float> pressedScale = 0.94F;
    Shown<Color> pressedTint{Color{0.86F, 0.86F, 0.86F, 1}};
    Shown<Color> disabledTint{Color{0.7F, 0.7F, 0.7F, 0.55F}};

    void SetInteractable(bool value) { interactable = value; }
    /// Whether it is running and neither it nor a canvas group around it forbids a click.
    bool IsInteractable() const;
    /// Does what a click does, if it is interactable.
    void Click();

    void Modify(WidgetState& state) const override;

protected:
    void OnDisable() override;
    virtual void OnClicked() = 0;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerCrossed(bool inside) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    void SetPressed(bool pressed);
    /// From 1 while it is pressed back to 0 soon after.
    float Depth() const;

    /// Whether the latest press may still become a click.
    bool _armed = false;
    bool _pressed = false;
    std::optional<double> _releasedAt;
};

class Button final : public Clickable {
public:
    /// These run before the subscribers of `OnClick`.
    Callbacks onClick;

    Observable<Unit> OnClick() const { return *_clicks; }
    /// Ends every subscription to `OnClick`. The scene's callbacks stay.
    void RemoveAllListeners();

private:
    void OnClicked() override;

    std::optional<Subject<Unit>> _clicks{std::in_place};
};

/// A switch that each click flips.
class Toggle final : public Clickable {
public:
    BoolReactiveProperty isOn;
    /// Optional: switched on while the toggle is.
    Ref<SceneObject> checkmark;
    Callbacks onValueChanged;

    /// Unlike `isOn`, it does not begin with the present value.
    Observable<bool> OnValueChanged() const { return isOn.Skip(1); }

private:
    void OnWake() override;
    void OnClicked() override;
};

}  // namespace quoits

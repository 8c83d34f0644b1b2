/*
 * Passes one boolean on to lists of toggle items of different types. `RxButtonScript` gets it from
 * callers of `SetInteractable`, and `UI_Toggle` reads it from the toggle on its object whenever
 * that reports a change. Both hand their lists to `ToggleAll`.
 */
#include "ui/toggle_controls.h"

#include "engine/reflect/describe.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/property_streams.h"
#include "ui/bindings/index_actions.h"

namespace quoits {
namespace {

// Takes lists of different item types in one call, since each item is used through
// `ToggleItemBase`. The lists are handled in the order given, and an empty one does nothing.
template <class... Items>
void ToggleAll(bool isOn, const std::vector<Items>&... lists) {
    const auto toggle = [isOn](const auto& items) {
        for (const ToggleItemBase& item : items) item.Toggle(isOn);
    };
    (toggle(lists), ...);
}

}  // namespace

QUOITS_TYPE(RxButtonScript, Component, Text, Image, Indicates, TxtValueText, ActiveToggles, SizeChangeToggles,
            SpriteChangeToggles, ColorChangeToggles)
    .Operation<&RxButtonScript::SetValue>("SetValue")
    .Operation<&RxButtonScript::SetInteractable>("SetInteractable")
    .Operation<&RxButtonScript::SetIndicate>("SetIndicate");

Button& RxButtonScript::Button() const {
    // The qualified name is needed because inside the class `Button` means this method.
    return RequireComponent<quoits::Button>();
}

void RxButtonScript::SetValue(int value) const {
    TxtValueText->OnChanged(value);
}

void RxButtonScript::SetInteractable(bool value) const {
    Button().SetInteractable(value);
    ToggleAll(value, ActiveToggles, SizeChangeToggles, SpriteChangeToggles, ColorChangeToggles);
}

void RxButtonScript::SetIndicate(bool b) const {
    VarnExtensions::OnChangedAll(Indicates, b);
}

QUOITS_TYPE(UI_Toggle, Component, ActiveToggles, SizeChangeToggles, SpriteChangeToggles)
    .Operation<&UI_Toggle::BindToggle>("BindToggle");

Toggle& UI_Toggle::Toggle() const {
    return RequireComponent<quoits::Toggle>();
}

void UI_Toggle::OnWake() {
    Own(Toggle().isOn.Subscribe([this] { BindToggle(); }));
}

// Reads the toggle itself instead of taking a value, so a scene callback can call it without an
// argument.
void UI_Toggle::BindToggle() const {
    ToggleAll(Toggle().isOn.Value(), ActiveToggles, SizeChangeToggles, SpriteChangeToggles);
}

}  // namespace quoits

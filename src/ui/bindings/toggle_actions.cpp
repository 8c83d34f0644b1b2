/*
 * Applies one of two prepared states to the action's own object, according to a flag. Trigger does
 * the work in each class, and the editing aids of the position and text actions call it too, so a
 * preview takes the same path as a real change. Pictures are reached through PictureOutputs, other
 * components by type.
 */
#include "ui/bindings/toggle_actions.h"

#include "animation/rx_animator.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/button.h"
#include "ui/outputs.h"

namespace quoits {

QUOITS_TYPE(ToggleBindingChangeToggle, BaseToggleBindingAction);
QUOITS_TYPE(ToggleBindingColorChange, BaseToggleBindingAction, colorOn, colorOff);
QUOITS_TYPE(ToggleBindingMaterialChange, BaseToggleBindingAction, dataOn, dataOff);
// The operations are registered under text names, separate from the method names, so a renamed
// method needs its string checked as well.
QUOITS_TYPE(ToggleBindingPosition, BaseToggleBindingAction, rectCopyOn, rectCopyOff)
    .Operation<&ToggleBindingPosition::CopyAll>("CopyAll")
    .Operation<&ToggleBindingPosition::CopyToOn>("CopyToOn")
    .Operation<&ToggleBindingPosition::CopyToOff>("CopyToOff")
    .Operation<&ToggleBindingPosition::ApplyOn>("ApplyOn")
    .Operation<&ToggleBindingPosition::Off>("Off");
QUOITS_TYPE(ToggleBindingSetActive, BaseToggleBindingAction, startOnEnable);
QUOITS_TYPE(ToggleBindingSetInteracable, BaseToggleBindingAction);
QUOITS_TYPE(ToggleBindingSpriteChange, BaseToggleBindingAction, spriteOn, spriteOff);
QUOITS_TYPE(ToggleBindingTextChange, BaseToggleBindingAction, onText, offText)
    .Operation<&ToggleBindingTextChange::CopyOn>("CopyOn")
    .Operation<&ToggleBindingTextChange::CopyOff>("CopyOff");
QUOITS_TYPE(ToggleBindingTrigger, BaseToggleBindingAction, actionWhenOn, actionWhenOff);

void ToggleBindingChangeToggle::Trigger(bool isOn) {
    RequireComponent<Toggle>().isOn.Set(isOn);
}

void ToggleBindingColorChange::Trigger(bool isOn) {
    // The lambda is generic because it needs the color member of each output's own type.
    PictureOutputs::ForEach(*this, [&](auto& output) {
        // Done for off as well as on, so colorOff is shown on an enabled output rather than hiding
        // it.
        output.SetEnabled(true);
        output.color = isOn ? colorOn : colorOff;
    });
}

void ToggleBindingMaterialChange::Trigger(bool isOn) {
    PictureOutputs::ForEach(*this, [&](auto& output) { output.material = isOn ? dataOn : dataOff; });
}

void ToggleBindingPosition::CopyAll() {
    CopyToOn();
    CopyToOff();
}

void ToggleBindingPosition::CopyToOn() {
    // Overwrites the stored layout with the object's present one; CopyAll therefore makes both
    // states equal.
    rectCopyOn = RectCopy::Copy(GetRectTransform());
}

void ToggleBindingPosition::CopyToOff() {
    rectCopyOff = RectCopy::Copy(GetRectTransform());
}

void ToggleBindingPosition::Trigger(bool isOn) {
    (isOn ? rectCopyOn : rectCopyOff).Apply(GetRectTransform());
}

void ToggleBindingSetActive::Trigger(bool isOn) {
    // The animator is optional and is used only for on; switching off takes effect at once.
    if (isOn && startOnEnable) startOnEnable->Animator_In();
    SetActive(isOn);
}

void ToggleBindingSetInteracable::Trigger(bool isOn) {
    RequireComponent<Button>().interactable = isOn;
}

void ToggleBindingSpriteChange::Trigger(bool isOn) {
    PictureOutputs::SetSprite(*this, isOn ? spriteOn : spriteOff);
}

void ToggleBindingTextChange::Trigger(bool isOn) {
    RequireComponent<StyledLabel>().text = isOn ? onText : offText;
}

void ToggleBindingTrigger::Trigger(bool isOn) {
    // Only the list for the new state runs; the other is left alone.
    InvokeAll(isOn ? actionWhenOn : actionWhenOff);
}

}  // namespace quoits

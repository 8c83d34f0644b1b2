/*
 * Carries a switch's state over to one property of a target. Calls come in through the base's
 * `Toggle`, which flips the state when `Reverse` is set, so each `DoToggle` gets the final state:
 * with `Reverse`, switching on makes `ToggleItemActive` deactivate its object.
 */
#include "ui/bindings/toggle_items.h"

#include "engine/reflect/describe.h"
#include "engine/scene/transform.h"
#include "engine/widgets/image.h"

namespace quoits {

QUOITS_TYPE(ToggleItemBase, void, Reverse);
QUOITS_TYPE(ToggleItemActive, ToggleItemBase, Target);
QUOITS_TYPE(ToggleItemSpriteChange, ToggleItemBase, Target, SpriteOn, SpriteOff);
QUOITS_TYPE(ToggleItemColorChange, ToggleItemBase, Target, ColorOn, ColorOff);
QUOITS_TYPE(ToggleItemSizeChange, ToggleItemBase, Target, SizeOn, SizeOff);

void ToggleItemActive::DoToggle(bool isOn) const {
    Target->SetActive(isOn);
}

void ToggleItemSpriteChange::DoToggle(bool isOn) const {
    Target->sprite = isOn ? SpriteOn : SpriteOff;
}

void ToggleItemColorChange::DoToggle(bool isOn) const {
    Target->color = isOn ? ColorOn : ColorOff;
}

void ToggleItemSizeChange::DoToggle(bool isOn) const {
    Target->sizeDelta = isOn ? SizeOn : SizeOff;
}

}  // namespace quoits

#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/bindings/toggle_items.h"

namespace quoits {

class BaseToggleBindingAction;
class Button;
class IndexBindingTextChange;
class StyledLabel;
class Toggle;

/// The looks of the button on its object, for a scene's callbacks to drive.
class RxButtonScript final : public Component {
public:
    Ref<StyledLabel> Text;
    Ref<quoits::Image> Image;
    std::vector<Ref<BaseToggleBindingAction>> Indicates;
    Ref<IndexBindingTextChange> TxtValueText;
    /// These four follow `SetInteractable`.
    std::vector<ToggleItemActive> ActiveToggles;
    std::vector<ToggleItemSizeChange> SizeChangeToggles;
    std::vector<ToggleItemSpriteChange> SpriteChangeToggles;
    std::vector<ToggleItemColorChange> ColorChangeToggles;

    quoits::Button& Button() const;

    void SetValue(int value) const;
    void SetInteractable(bool value) const;
    void SetIndicate(bool b) const;
};

/// Makes toggle items follow the toggle on its object.
class UI_Toggle final : public Component {
public:
    std::vector<ToggleItemActive> ActiveToggles;
    std::vector<ToggleItemSizeChange> SizeChangeToggles;
    std::vector<ToggleItemSpriteChange> SpriteChangeToggles;

    quoits::Toggle& Toggle() const;
    void BindToggle() const;

private:
    void OnWake() override;
};

}  // namespace quoits

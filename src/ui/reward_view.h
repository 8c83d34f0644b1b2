#pragma once

#include "core/view.h"
#include "ui/bindings/binding_action.h"

namespace quoits {

class Button;
class Image;
class StyledLabel;

/// Shows one product. Each of its parts is optional.
class RewardView : public ResettableView {
public:
    Ref<quoits::Image> Image;
    Ref<StyledLabel> TxtAmount;
    /// The mark of a reward that has been taken.
    Ref<SceneObject> Claimed;
    Ref<SceneObject> FragmentIcon;
    /// For whoever fills the view, as is `TierBindings`.
    Ref<StyledLabel> OtherText;
    /// Opens a dialog that says what the product is.
    Ref<Button> PreviewButton;
    IndexActions AmountBindings;
    Ref<BaseIndexBindingAction> TierBindings;

    const quoits::Product& Product() const { return _product; }
    void SetData(const quoits::Product& product, bool claimed);
    void SetClaimed(bool claimed) const;
    void SetImage(Quantity quantity, int index) const;
    /// Shows how many of the product the player holds, in place of its amount.
    void LoadInventory() const;

    void ResetState() override {}

private:
    void Register() override;
    void ShowPreview() const;

    quoits::Product _product;
};

}  // namespace quoits

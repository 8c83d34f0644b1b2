/*
 * Shows a product's image and amount, and opens a preview of it when the button is clicked.
 * SetData keeps a copy of the product, which ShowPreview and LoadInventory read later, so it has
 * to come before them. SetImage changes only the pictures and leaves that copy alone.
 */
#include "ui/reward_view.h"

#include "data/database_loader.h"
#include "data/player_data_controller.h"
#include "data/reward_database.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/property_streams.h"
#include "ui/dialog_controller.h"
#include "ui/reward_dialogs.h"

namespace quoits {

QUOITS_TYPE(RewardView, ResettableView, Image, TxtAmount, Claimed, FragmentIcon, OtherText, PreviewButton,
            AmountBindings, TierBindings)
    .Operation<&RewardView::LoadInventory>("LoadInventory");

void RewardView::Register() {
    ResettableView::Register();
    if (PreviewButton) Own(PreviewButton->OnClick().Subscribe([this] { ShowPreview(); }));
}

void RewardView::ShowPreview() const {
    RxAudioManager::AudioClickButton();
    MyDialogController& dialogs = *PlayerDataController::DialogController();
    // The click sounds in either case, but the preview opens only if the controller reports no
    // dialog on show.
    if (!dialogs.OnAnyShow()) dialogs.GetScreen<DialogQuantityPreview>()->Show(_product);
}

void RewardView::SetData(const quoits::Product& product, bool claimed) {
    _product = product;
    SetClaimed(claimed);
    SetImage(product.quantity, product.index);
    if (TxtAmount) TxtAmount->text = std::to_string(product.amount);
    VarnExtensions::OnChangedAll(AmountBindings, product.amount);
}

void RewardView::SetClaimed(bool claimed) const {
    if (Claimed) Claimed->SetActive(claimed);
}

void RewardView::SetImage(Quantity quantity, int index) const {
    if (Image) Image->sprite = DatabaseLoader::RewardDescriptors().GetRewardImage(quantity, index);
    if (FragmentIcon) {
        // Relies on the order of the enum: whatever stands from FragmentPlane to
        // FragmentSpecialPlane, both included, shows the icon, so an enumerator inserted between
        // them would too.
        FragmentIcon->SetActive(quantity >= Quantity::FragmentPlane &&
                                quantity <= Quantity::FragmentSpecialPlane);
    }
}

void RewardView::LoadInventory() const {
    const int held = PlayerDataController::PlayerData().GetInventory(_product.quantity, _product.index);
    // Replaces the text only; AmountBindings keep the amount that SetData gave them. TxtAmount
    // must be wired here, though SetData can do without it.
    TxtAmount->text = std::to_string(held);
}

}  // namespace quoits

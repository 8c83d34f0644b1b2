/*
 * Fills the dialogs that present rewards: one product, a list of them, or a preview of a kind of
 * reward. Each Show opens the dialog through its base class first and then fills the views. The
 * two reward dialogs wire their OK button in Register, and a press closes the parent's dialogs
 * before the popup displayer checks the daily gem subscription.
 */
#include "ui/reward_dialogs.h"

#include "animation/quantity_image_view.h"
#include "core/pools.h"
#include "data/database_loader.h"
#include "data/reward_database.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "ui/popup_displayer.h"
#include "ui/reward_view.h"

namespace quoits {
namespace {

/// Once a reward has been acknowledged, that of a subscription may follow it.
void AcknowledgeWith(const Button& button, DialogView& dialog) {
    // The handler holds a plain reference to the dialog, which is why the dialog itself owns the
    // subscription.
    dialog.Own(button.OnClick().Subscribe([&dialog] {
        dialog.Parent->CloseAll();
        if (PopupDisplayer::Instance) PopupDisplayer::Instance->Check(SubscriptionKey::DailyGem);
    }));
}

}  // namespace

QUOITS_TYPE(DialogReward, DialogView, RewardView, BtnMessageOK);

void DialogReward::Register() {
    DialogView::Register();
    AcknowledgeWith(*BtnMessageOK, *this);
}

void DialogReward::Show(const Product& product, bool doubled) {
    DialogView::Show();
    RewardView->SetData(product, doubled);
}

QUOITS_TYPE(DialogRewards, DialogView, ParentViews, RewardTemplate, BtnMessageOk);

void DialogRewards::Register() {
    DialogView::Register();
    AcknowledgeWith(*BtnMessageOk, *this);
}

void DialogRewards::Show(const std::vector<ClaimedProduct>& products, bool doubled) {
    DialogView::Show();
    // Made at the first show and kept, so later shows populate the same parent.
    if (!_parent)
        _parent = std::make_shared<TemplateParent<RewardView>>(ParentViews, RewardTemplate, true, false);
    _parent->Populate(products, [doubled](RewardView& view, int /*index*/, const Product& product) {
        // The callback already has a view for this product, so leaving the product out means
        // switching that view off.
        if (product.Action() == ProductAction::Subscription) {
            view.SetActive(false);
        } else {
            view.SetData(product, doubled);
        }
    });
}

QUOITS_TYPE(DialogQuantityPreview, DialogView, ImgView, RewardView, TxtDescription);

void DialogQuantityPreview::Show(Quantity quantity, int index) {
    DialogView::Show();
    if (ImgView) ImgView->SetData(quantity, index);
    if (RewardView) RewardView->SetImage(quantity, index);
    // Unlike the two views above, the label is used without a check and must be wired.
    TxtDescription->text = DatabaseLoader::RewardDescriptors().GetPreviewDescription(quantity, index);
}

}  // namespace quoits

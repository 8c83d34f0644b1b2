/*
 * Shows the state of a subscription and lets its reward be taken. `SubcriptionBindings` turns a
 * status into three sets of toggles, both on enabling and on each message for its `Key`.
 * `SubscriptionRewardPopup` adds the list of rewards and the take button, and
 * `SubcriptionRewardManagerPopup` decides whether to open the popup and which panel to show. The
 * same `Key` selects the status, the shop item and the panel.
 */
#include "ui/subscriptions.h"

#include "animation/rx_animator.h"
#include "core/pools.h"
#include "data/database_loader.h"
#include "data/player_data_controller.h"
#include "data/shop_database.h"
#include "engine/reflect/describe.h"
#include "foundation/property_streams.h"
#include "foundation/ui_extensions.h"
#include "ui/dialog_controller.h"

namespace quoits {

using SubscriptionPanelPopup = PanelPopup<SubscriptionRewardPopup>;

QUOITS_TYPE(SubcriptionBindings, BaseView, Key, ActiveBindings, ReceivableBindings, TakenBindings);
QUOITS_TYPE(SubscriptionRewardPopup, SubcriptionBindings, BtnTake, BtnClose, Container, RewardTemplate);
QUOITS_TYPE(SubscriptionPanelPopup, InScreenPopup, Templates, PackParent);
QUOITS_TYPE(SubcriptionRewardManagerPopup, SubscriptionPanelPopup);

void SubcriptionBindings::Register() {
    BaseView::Register();
    Own(SubjectController::OnSubscription->Subscribe([this](const SubcriptionStatus& status) {
        // The stream is shared by all subscriptions, so messages for other keys are dropped here.
        if (status.Key == Key) Binding(status);
    }));
}

void SubcriptionBindings::OnEnable() {
    // Reads the status afresh, so that the view is right on opening without waiting for a message.
    Binding(PlayerDataController::GetSubscriptionStatus(Key));
}

void SubcriptionBindings::Binding(const SubcriptionStatus& status) const {
    VarnExtensions::OnChangedAll(ActiveBindings, status.IsActive);
    VarnExtensions::OnChangedAll(ReceivableBindings, status.IsReceivable);
    VarnExtensions::OnChangedAll(TakenBindings, status.IsTaken);
}

void SubscriptionRewardPopup::Register() {
    SubcriptionBindings::Register();
    TemplateParent<RewardView> views(Container, RewardTemplate);
    MyGameExtensions::SetRewardView(views, Rewards());
    Own(BtnTake->OnClick().Subscribe([this] { Take(); }));
}

const std::vector<Product>& SubscriptionRewardPopup::Rewards() const {
    return DatabaseLoader::ShopDatabase().RequireItem(Key).rewards;
}

void SubscriptionRewardPopup::Take() const {
    RxAudioManager::AudioClickButton();
    // The click may come when nothing can be taken; it then makes its sound and changes nothing.
    if (!PlayerDataController::IsSubscriptionReceivable(Key)) return;
    // The order matters: the mark is set before the status goes out, and the save comes after both
    // the mark and the claim, so that both are in the data by then. The dialog shows what `Claim`
    // returned, not the shop's list.
    PlayerDailyData().SubscriptionChecked.SetItem(Id(), true);
    PlayerDataController::OnNextSubscription(Key);
    const std::vector<ClaimedProduct> granted = PlayerData().Claim(Rewards(), true);
    PlayerDataController::CheckSave();
    PlayerDataController::DialogController()->ShowReward(granted, false);
}

void SubscriptionRewardPopup::Show() const {
    SetActive(true);
    if (const Ref<RxAnimator> animator = GetComponent<RxAnimator>()) animator->Animator_In();
}

void SubcriptionRewardManagerPopup::CheckShow() {
    Show();
    if (PlayerDataController::IsSubscriptionReceivable(SubscriptionKey::DailyGem))
        Show(SubscriptionKey::DailyGem);
}

void SubcriptionRewardManagerPopup::CheckShow(SubscriptionKey key) {
    // Tested first, so that a refused call touches neither the panel nor the popup.
    if (!PlayerDataController::IsSubscriptionReceivable(key)) return;
    Show(key);
    Show();
}

}  // namespace quoits

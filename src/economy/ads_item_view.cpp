/*
 * Plays rewarded ads and turns a number of them into a reward. A press shows the ad; once it is
 * watched, OnRewarded counts it in the item's data, and then either TakeReward pays out or the
 * count stands until more ads follow. Both ways end in Announce, which saves, redraws through
 * UpdateState and wakes the badges. The view keeps no count of its own: counts and state are read
 * through Data() whenever they are needed.
 */
#include "economy/ads_item_view.h"

#include "animation/rx_animator.h"
#include "core/base_game_root.h"
#include "data/database_loader.h"
#include "data/player_data_controller.h"
#include "data/shop_database.h"
#include "economy/countdowns.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/button.h"
#include "foundation/numbers.h"
#include "foundation/property_streams.h"
#include "services/ads_manager.h"
#include "ui/bindings/string_text_change.h"
#include "ui/dialog_controller.h"
#include "ui/reward_view.h"

namespace quoits {

QUOITS_TYPE(BaseAdsRewardButton, BaseView, watchAdsButton, playableBindings);
QUOITS_TYPE(AdsItemView, BaseAdsRewardButton, key, customCondition, autoTakeReward, btnTakeReward, rewardView,
            adsCounterBindings, stateBindings, amountBinding, progressType, progressText, countDownView,
            onTakeReward)
    .Operation<&AdsItemView::UpdateState>("UpdateState")
    .Operation<&AdsItemView::ResetStock>("ResetStock")
    .Operation<&AdsItemView::ShowOnce>("ShowOnce")
    .Operation<&AdsItemView::GetState>("GetState");

namespace {

using VarnExtensions::AsInt;

DateTime SecondsFromNow(int seconds) {
    return Use<Clock>().Now() + std::chrono::seconds(seconds);
}

// The whole list is claimed, but only the first result is shown. front() needs at least one, which
// is why TakeReward skips this call for an empty list.
void GrantAndShow(const std::vector<Product>& products) {
    const std::vector<ClaimedProduct> claimed = PlayerDataController::PlayerData().Claim(products, true);
    PlayerDataController::DialogController()->ShowReward(claimed.front(), false);
    RxAudioManager::Play(SoundEnum::GetReward);
}

}  // namespace

void BaseAdsRewardButton::OnKernelLoaded() {
    BaseView::OnKernelLoaded();
    Own(ServiceManager::AdsManager()->VideoAdsReady.Subscribe([this](bool ready) {
        watchAdsButton->interactable = ready;
        VarnExtensions::OnChangedAll(playableBindings, ready);
    }));
    Own(watchAdsButton->OnClick().Subscribe([this] {
        Log::Info("dummy Watch ads");
        // The ad can outlast the view, so the callback checks a Ref instead of relying on `this`.
        ServiceManager::AdsManager()->ShowVideoAds([self = Ref(this)] {
            if (self) self->OnRewarded();
        });
    }));
}

void AdsItemView::Register() {
    BaseAdsRewardButton::Register();
    Own(SubjectController::OnAdsItemKeyDataUpdated->Subscribe([this] { UpdateState(); }));
}

void AdsItemView::OnKernelLoaded() {
    BaseAdsRewardButton::OnKernelLoaded();
    if (!autoTakeReward) {
        Own(btnTakeReward->OnClick().Subscribe([this] {
            RxAudioManager::AudioClickButton();
            // A second tap must not take a reward that has not been earned.
            if (Data().GetState(customCondition) == AdsRewardItemState::ReadyToReceive) TakeReward();
        }));
    }
    // Below this return there is only setup for items with a single product; whatever other items
    // need as well must go above it.
    if (Data().products.size() != 1) return;
    const Product& product = Data().products.front();
    if (rewardView) rewardView->SetData(product, false);
    if (amountBinding) amountBinding->OnChanged(product.amount);
}

void AdsItemView::OnEnable() {
    // Enabling can come before the game root is ready; the state is then left for a later update.
    if (RxKernel::Instance && *BaseGameRoot::Ready) UpdateState();
}

const AdsItem& AdsItemView::Data() const {
    return DatabaseLoader::ShopDatabase().RequireItem(key);
}

int AdsItemView::Watched() const {
    // A damaged record must not leave the player owing ads.
    return std::max(Data().AdsRewardCounter().Item(AsInt(key)), 0);
}

int AdsItemView::Taken() const {
    return Data().AdsRewardTaken().Item(AsInt(key));
}

// Redraws the view, or takes a reward that is due. In the second case it returns early, because
// TakeReward comes back here through Announce; by then ResetStock has cleared the count, so the
// test for watched ads fails and the calls end.
void AdsItemView::UpdateState() {
    const AdsRewardItemState state = Data().GetState(customCondition);
    // An item that asks for no ads would be taken again and again.
    if (state == AdsRewardItemState::ReadyToReceive && autoTakeReward && Watched() > 0) return TakeReward();

    VarnExtensions::OnChangedAll(adsCounterBindings, Watched());
    VarnExtensions::OnChangedAll(stateBindings, AsInt(state));
    if (progressText) progressText->OnChanged(ProgressText());
    if (state == AdsRewardItemState::WaitingForTimeCondition && countDownView) {
        // The end of the count leads back here, so the state is judged again without waiting for
        // an ad or a message.
        countDownView->StartCountDown(Data().NextAdTime(), [self = Ref(this)] {
            if (self) self->UpdateState();
        });
    }
}

// With timesToClaim 3 and one ad watched, the first three texts are "1/3", "2" and "2/3".
// StockProgress with maxInDay 5 and two rewards taken gives "3/5".
std::string AdsItemView::ProgressText() const {
    const int needed = Data().timesToClaim;
    switch (progressType) {
        case ProgressType::Progress: return fmt::format("{}/{}", Watched(), needed);
        case ProgressType::Remain: return std::to_string(needed - Watched());
        case ProgressType::RemainProgress: return fmt::format("{}/{}", needed - Watched(), needed);
        case ProgressType::StockProgress:
            return fmt::format("{}/{}", Data().maxInDay - Taken(), Data().maxInDay);
    }
    throw ArgumentOutOfRangeError("progressType");
}

void AdsItemView::OnRewarded() {
    const AdsItem& item = Data();
    item.AdsRewardCounter().SetItem(AsInt(key), Watched() + 1);
    item.SetNextAdTime(SecondsFromNow(item.adsTimeGap));
    // Judged without customCondition. If the item is not ready by that measure, Announce runs
    // UpdateState, which judges again with customCondition and may still take the reward.
    if (autoTakeReward && item.GetState(CustomAdsCondition::None) == AdsRewardItemState::ReadyToReceive) {
        TakeReward();
    } else {
        Announce();
    }
}

// The count is cleared and the reward booked as taken before the products are granted. Announce
// comes last, so that its save covers all of it.
void AdsItemView::TakeReward() {
    const AdsItem& item = Data();
    item.ResetStock();
    item.AdsRewardTaken().SetItem(AsInt(key), Taken() + 1);
    // Replaces the wait that OnRewarded may just have set: with an adsTimeGap of 30 and an
    // adsRewardGap of 600, the next ad after a payout is 600 seconds away.
    item.SetNextAdTime(SecondsFromNow(item.adsRewardGap));
    if (const std::vector<Product> products = item.TakeReward(); !products.empty()) GrantAndShow(products);
    Announce();
}

void AdsItemView::Announce() {
    // An ad that is still open pays as the game quits, when the last save is over.
    PlayerDataController::CheckSave();
    UpdateState();
    SubjectController::OnNotifyCheckerSubject->OnNext(NotifyEnum::All);
    for (const Ref<RxAnimator>& animator : onTakeReward) animator->Animator_InThenOut();
}

void AdsItemView::ResetStock() {
    Data().ResetStock();
    UpdateState();
}

// Asking changes state: a call that finds nothing to offer sets _renew and so ends the silence of
// ShowOnce. Without such a call the item stays silent, even if it had nothing to offer in between.
bool AdsItemView::HasNotify() {
    if (!ServiceManager::Instance) return false;
    if (HasSomethingToOffer(Data().GetState(customCondition))) {
        return _renew && ServiceManager::AdsManager()->VideoAdsReady.Value();
    }
    _renew = true;
    return false;
}

void AdsItemView::GetState() const {
    Log::Info("{}", EnumName(Data().GetState(customCondition)));
}

}  // namespace quoits

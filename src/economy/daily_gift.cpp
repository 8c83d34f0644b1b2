/*
 * Offers a button while today's gift is unchecked and grants the reward on a click.
 * DailyGiftChecked alone decides, so Offer can be repeated at every enabling.
 */
#include "economy/daily_gift.h"

#include <utility>

#include "animation/rx_animator.h"
#include "core/kernel.h"
#include "data/game_settings.h"
#include "data/player_data_controller.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/button.h"
#include "ui/dialog_controller.h"

namespace quoits {

QUOITS_TYPE(DailyGiftHandler, BaseView, TakeGift, RxAnimator);

void DailyGiftHandler::OnKernelLoaded() {
    BaseView::OnKernelLoaded();
    Own(TakeGift->OnClick().Subscribe([this] { Take(); }));
    Offer();
}

void DailyGiftHandler::OnEnable() {
    // Without a kernel nothing is offered yet; OnKernelLoaded makes the first offer.
    if (RxKernel::Instance) Offer();
}

void DailyGiftHandler::Offer() const {
    const bool isWaiting = !PlayerDailyData().DailyGiftChecked;
    TakeGift->SetActive(isWaiting);
    if (isWaiting && RxAnimator) RxAnimator->Animator_In();
}

void DailyGiftHandler::Take() const {
    RxAudioManager::AudioClickButton();
    TakeGift->SetActive(false);
    // The flag is set before the gift is claimed, so a second call finds it set and leaves. The
    // save comes after both and holds them together.
    if (std::exchange(PlayerDailyData().DailyGiftChecked, true)) return;
    const ClaimedProduct gift = PlayerData().Claim(MyGameSettings().dailyReward, true, false);
    PlayerDataController::CheckSave();
    SubjectController::OnNotifyCheckerSubject->OnNext(NotifyEnum::DailyGift);
    PlayerDataController::DialogController()->ShowReward(gift, false);
}

}  // namespace quoits

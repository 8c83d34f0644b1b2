#pragma once

#include <vector>

#include "core/view.h"
#include "data/ads_item.h"
#include "ui/bindings/binding_action.h"

namespace quoits {

class BindingToStringTextChange;
class Button;
class CountDownView;
class RewardView;

/// A button that plays a rewarded ad. It can be pressed only while there is one.
class BaseAdsRewardButton : public BaseView {
public:
    Ref<Button> watchAdsButton;
    /// On while there is an ad.
    ToggleActions playableBindings;

    /// The player has watched the ad through, and is back in the game.
    virtual void OnRewarded() = 0;

protected:
    void OnKernelLoaded() override;
};

/// What an ad item's progress text counts: ads watched, ads left (alone, or of how many), or rewards left.
BOOST_DEFINE_ENUM_CLASS(ProgressType, Progress, Remain, RemainProgress, StockProgress)

/// Offers one ad item of the catalogue: it counts the ads watched, and grants the reward.
class AdsItemView : public BaseAdsRewardButton {
public:
    AdsItemKey key = AdsItemKey::SpaceBox0;
    CustomAdsCondition customCondition = CustomAdsCondition::None;
    /// Without it, the player takes the reward with `btnTakeReward`.
    bool autoTakeReward = true;
    Ref<Button> btnTakeReward;

    // All optional. `rewardView` and `amountBinding` serve an item with a single product.
    Ref<RewardView> rewardView;
    IndexActions adsCounterBindings;
    /// They get the number of the `AdsRewardItemState`.
    IndexActions stateBindings;
    Ref<BaseIndexBindingAction> amountBinding;
    ProgressType progressType = ProgressType::Progress;
    Ref<BindingToStringTextChange> progressText;
    Ref<CountDownView> countDownView;
    /// They play after each ad and each reward.
    std::vector<Ref<RxAnimator>> onTakeReward;

    void UpdateState();
    void TakeReward();
    void OnRewarded() override;
    /// Forgets the ads watched towards the next reward.
    void ResetStock();

    /// Whether a badge should point at the item.
    virtual bool HasNotify();
    /// Silences the badge until the item has once had nothing to offer.
    void ShowOnce() { _renew = false; }
    /// Logs it.
    void GetState() const;

protected:
    void Register() override;
    void OnKernelLoaded() override;
    void OnEnable() override;

private:
    const AdsItem& Data() const;
    int Watched() const;
    int Taken() const;
    std::string ProgressText() const;
    void Announce();

    bool _renew = true;
};

/// Whether there is an ad to watch or a reward to take.
inline bool HasSomethingToOffer(AdsRewardItemState state) {
    return state == AdsRewardItemState::ReadyToWatchAds || state == AdsRewardItemState::ReadyToReceive;
}

}  // namespace quoits

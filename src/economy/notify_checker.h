#pragma once

#include <vector>

#include "core/view.h"
#include "ui/bindings/binding_action.h"

namespace quoits {

class AdsItemView;
class Button;

/// A badge: its object is switched on while any of the things that it watches can be taken.
class NotifyChecker final : public BaseView {
public:
    std::vector<NotifyEnum> notifies;
    /// Other badges; they are refreshed with this one.
    std::vector<Ref<NotifyChecker>> notifyCheckers;
    std::vector<Ref<AdsItemView>> adsRewardNotifies;
    std::vector<AdsItemKey> adsItemKeys;
    /// On while the badge is.
    ToggleActions actives;
    /// The player has been there: the badge stays off.
    bool opened = false;
    std::vector<Ref<Button>> visitButtons;
    /// Under which ad items are judged.
    CustomAdsCondition customCondition = CustomAdsCondition::None;

    void CheckNotify();
    bool HasNotify();
    void SetOpened();
    /// Logs `HasNotify`.
    void Test();

private:
    void Register() override;
    void OnEnable() override { CheckNotify(); }

    bool IsDue(NotifyEnum kind) const;
    bool IsOnOffer(AdsItemKey key) const;

    bool _asking = false;
};

}  // namespace quoits

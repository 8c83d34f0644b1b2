#pragma once

#include <vector>

#include "ui/panel_popup.h"
#include "ui/reward_view.h"

namespace quoits {

/// Shows how a subscription stands.
class SubcriptionBindings : public BaseView {
public:
    SubscriptionKey Key = SubscriptionKey::DailyGem;
    ToggleActions ActiveBindings;
    ToggleActions ReceivableBindings;
    ToggleActions TakenBindings;

    void Binding(const SubcriptionStatus& status) const;

protected:
    void Register() override;
    void OnEnable() override;
};

/// The panel on which a subscription's reward is taken, once a day.
class SubscriptionRewardPopup final : public SubcriptionBindings, public IIndexScript {
public:
    Ref<Button> BtnTake;
    /// For the popup to wire.
    Ref<Button> BtnClose;
    Ref<Transform> Container;
    Ref<RewardView> RewardTemplate;

    int Id() const override { return static_cast<int>(Key); }
    bool IgnoreType() const override { return false; }

    void Show() const;

private:
    void Register() override;
    const std::vector<Product>& Rewards() const;
    void Take() const;
};

class SubcriptionRewardManagerPopup final : public PanelPopup<SubscriptionRewardPopup> {
public:
    using InScreenPopup::Show;
    void Show(SubscriptionKey key) { ShowPanel(static_cast<int>(key)); }

    /// Opens the popup, with the panel of the daily gems if those can be taken.
    void CheckShow();
    /// Opens it only if that reward can be taken.
    void CheckShow(SubscriptionKey key);
};

}  // namespace quoits

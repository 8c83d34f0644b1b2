#pragma once

#include <vector>

#include "data/product.h"
#include "ui/dialog_view.h"

namespace quoits {

class BaseIndexBindingAction;
class TweenValueText;

/// Shows an amount of a currency, lets it drain into the player's balance and closes. The player gets exactly
/// that amount, however the count ends.
class DialogAddCurrency final : public DialogView {
public:
    /// By the number of the `Quantity`.
    std::vector<Ref<BaseRxAnimator>> currencyAnimators;
    /// They get the number of the `Quantity`.
    std::vector<Ref<BaseIndexBindingAction>> currencyBindingActions;
    /// Seconds.
    float countDownTime = 1;
    float countDownDelay = 1;
    Ref<TweenValueText> textCountDown;
    std::vector<Ref<BaseRxAnimator>> startAnimators;

    using DialogView::Show;
    void Show(const Product& product);

private:
    void Register() override;
    void OnHidden() override;
    void OnPause(bool paused) override;
    void OnQuit() override { Settle(); }

    void StartCounting();
    void Grant(int amount);
    void Settle();

    Product _product;
    /// What has not been granted yet.
    int _owed = 0;
    bool _unsettled = false;
    CompositeDisposable _timers;
};

}  // namespace quoits

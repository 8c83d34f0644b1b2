/*
 * Pays out a currency amount while a counter on the dialog runs down to 0. `Show` notes the debt
 * and sets two timers, one that starts the slide and one that closes the dialog. Each drop of the
 * counter comes back through `OnChanged` and is granted out of `_owed`. Hiding, pausing and
 * quitting all lead to `Settle`, which grants what is left and saves.
 */
#include "ui/dialog_add_currency.h"

#include <algorithm>

#include "animation/base_rx_animator.h"
#include "data/player_data_controller.h"
#include "engine/reflect/describe.h"
#include "engine/tween/tween.h"
#include "foundation/property_streams.h"
#include "foundation/timing.h"
#include "ui/bindings/binding_action.h"
#include "ui/bindings/tween_value_text.h"

namespace quoits {
namespace {

/// How long the dialog stays after the count.
constexpr float kLingerSeconds = 0.5F;
constexpr int kAmountPerMillisecond = 5;

// Calls the counter directly and uses its own key, since it ignores requests with another one.
void Tell(TweenValueText& counter, TextChangeAction action, int value, float duration) {
    counter.Handler(
        TweenValueTextUpdate{.Key = counter.Key, .Action = action, .Value = value, .Duration = duration});
}

}  // namespace

QUOITS_TYPE(DialogAddCurrency, DialogView, currencyAnimators, currencyBindingActions, countDownTime,
            countDownDelay, textCountDown, startAnimators);

void DialogAddCurrency::Register() {
    DialogView::Register();
    // Another sender may move the counter up; that is no grant, and what it held back comes later.
    textCountDown->OnChanged = [self = Ref(this)](int drop) {
        // A drop of 5 with 3 still owed grants 3. The inner `max` keeps the upper bound from
        // falling below the lower one, as `std::clamp` requires.
        self->Grant(std::clamp(drop, 0, std::max(self->_owed, 0)));
    };
}

void DialogAddCurrency::Show(const Product& product) {
    DialogView::Show();
    // Set before the count starts, because `Grant` works from these fields.
    _product = product;
    _owed = product.amount;
    _unsettled = true;
    StartCounting();

    const int currency = static_cast<int>(product.quantity);
    for (const Ref<BaseRxAnimator>& animator : startAnimators) animator->Animator_In();
    VarnExtensions::OnChangedAll(currencyBindingActions, currency);
    At(currencyAnimators, currency)->Animator_InThenOut();
}

void DialogAddCurrency::StartCounting() {
    textCountDown->IntervalTime = _product.amount / kAmountPerMillisecond;
    // `Set` does not call `OnChanged`, so putting up the full amount grants nothing.
    Tell(*textCountDown, TextChangeAction::Set, _product.amount, 1);
    _timers.Add(VarnExtensions::Timer(
        countDownDelay, [this] { Tell(*textCountDown, TextChangeAction::SmoothTweenTo, 0, countDownTime); }));
    // With the default times this is 1 + 1 + 0.5 = 2.5 seconds after the start.
    _timers.Add(VarnExtensions::Timer(countDownDelay + countDownTime + kLingerSeconds, [this] { Close(); }));
}

void DialogAddCurrency::OnHidden() {
    DialogView::OnHidden();
    // A slide that has not begun is stopped by clearing the timers, one under way by `Kill`, as no
    // request to the counter would end it. The rest is then granted in one go.
    _timers.Clear();
    if (textCountDown) Tweens::Kill(*textCountDown);
    Settle();
}

// The count itself is not stopped. If the application goes on, the number still runs down, but
// `_owed` is 0 by then and the clamped drops grant nothing.
void DialogAddCurrency::OnPause(bool paused) {
    // A paused application may never run again.
    if (paused) Settle();
}

void DialogAddCurrency::Grant(int amount) {
    if (amount <= 0) return;
    // Lowered before the claim, so that whatever the claim sets off already finds the smaller
    // debt.
    _owed -= amount;
    PlayerData().Claim(Product(_product.quantity, amount, _product.index), false, false);
}

/// Grants the rest at once, and has it written.
void DialogAddCurrency::Settle() {
    // Lets one call through for each `Show`: hiding the dialog after a pause does not grant or
    // save again. Saving goes ahead even when `_owed` is 0, so that shares granted during the
    // count are written too.
    if (!std::exchange(_unsettled, false)) return;
    Grant(_owed);
    PlayerDataController::Save();
    PlayerDataController::CheckSave();
}

}  // namespace quoits

#pragma once

#include "core/view.h"
#include "engine/ports/clock.h"

// Labels that count down. One whose moment has passed shows zeros.

namespace quoits {

class StyledLabel;

/// Counts down to a local time in hours, minutes and seconds; whole days are not shown.
class CountDownView final : public BaseView {
public:
    Ref<StyledLabel> Txt;

    /// Counts for as long as the view is running. `action` runs once, at the end; it may be empty.
    void StartCountDown(DateTime countTo, Action action);
    /// Counts to midnight, also while the view is switched off. The first text comes after a second.
    void StartCountDownToNextDay(Action action);
    /// Returns whether the count is over.
    bool SetText();

private:
    void Aim(DateTime countTo, Action action);

    Action _action;
    Subscription _disposable;
    DateTime _countTo;
};

class CountDownToNextDayScript final : public Component {
public:
    /// The one on the same object, unless set.
    Ref<StyledLabel> _txtResetIn;

    void SetLabelTime() const;

private:
    void OnEnable() override;
};

/// Shows, on its object's styled label, the minutes and seconds until the online gift; hidden without a wait.
class CountDownOnlineGift final : public BaseView {
public:
    bool StartAutomatically = false;

    void CheckCountDown();

private:
    void OnKernelLoaded() override;

    Subscription _disposable;
};

/// Counts down to the end of a subscription.
class SubscriptionCountDownView final : public BaseView {
public:
    SubscriptionKey Key = SubscriptionKey::DailyGem;
    Ref<StyledLabel> Text;

    /// Returns whether the count is over.
    bool SetText();

private:
    void OnEnable() override;

    Subscription _disposable;
    DateTime _countTo;
};

}  // namespace quoits

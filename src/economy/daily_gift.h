#pragma once

#include "core/view.h"

namespace quoits {

class Button;
class RxAnimator;

/// Shows a button that grants the game settings' `dailyReward`, once a day.
class DailyGiftHandler final : public BaseView {
public:
    Ref<Button> TakeGift;
    /// Optional; it plays in as the gift is offered.
    Ref<quoits::RxAnimator> RxAnimator;

private:
    void OnKernelLoaded() override;
    void OnEnable() override;

    void Offer() const;
    void Take() const;
};

}  // namespace quoits

/*
 * Waits for a free screen once the kernel has loaded, then checks the suggested packs; apart from
 * that, it offers a subscription's reward on request. The wait looks at an interval and ends at
 * its first success, so one `StartCheckShow` leads to at most one `CheckShow`.
 */
#include "ui/popup_displayer.h"

#include "data/player_data_controller.h"
#include "engine/reflect/describe.h"
#include "engine/rx/streams.h"
#include "ui/screen_root.h"
#include "ui/subscriptions.h"

namespace quoits {

QUOITS_TYPE(PopupDisplayer, BaseView, Keys, PackSuggestions, TimeShow);

void PopupDisplayer::Register() {
    BaseView::Register();
    Instance = this;
}

void PopupDisplayer::OnKernelLoaded() {
    BaseView::OnKernelLoaded();
    StartCheckShow(-1);
}

void PopupDisplayer::StartCheckShow(float time) {
    // A `time` of -1 gives `TimeShow`, 3 by default; 0 is not negative and is taken as it stands.
    Own(Streams::Interval(time < 0 ? TimeShow : time).First(&FreeToShowPopup).Subscribe([this] {
        CheckShow();
    }));
}

bool PopupDisplayer::FreeToShowPopup() {
    return !ScreenRoot::Instance->IsAnyPopupOrDialogShow();
}

void PopupDisplayer::CheckShow() const {
    for (const StoreProductKey key : PackSuggestions) {
        if (!IsEnumerator(key)) throw ArgumentOutOfRangeError("PackSuggestions", EnumName(key));
    }
}

void PopupDisplayer::Check(SubscriptionKey key) const {
    if (!PlayerDataController::IsSubscriptionReceivable(key)) return;
    SessionData().SubscriptionRewardShowed.SetItem(static_cast<int>(key), true);
    ScreenRoot::Instance->ShowPopup<SubcriptionRewardManagerPopup>(1, false)->Show(key);
}

}  // namespace quoits

#include "ui/saving_warning.h"

#include <fmt/format.h>

#include "engine/base/static.h"
#include "engine/ports/ad_network.h"
#include "engine/ports/storage.h"
#include "ui/popup_message.h"
#include "ui/screen_root.h"

namespace quoits::SavingWarning {
namespace {

Static<bool> wasFailing;
Static<bool> isDue;

/// A popup or a full-screen ad would hide the toast: a level begins under the card that follows a win.
bool IsToastSeen() {
    const AdNetwork* ads = FindPort<AdNetwork>();
    return ScreenRoot::Instance && ScreenRoot::Instance->popupMessage &&
           !ScreenRoot::Instance->IsAnyPopupOrDialogShow() && (ads == nullptr || !ads->Showing());
}

}  // namespace

void Check() {
    Storage* storage = FindPort<Storage>();
    const std::optional<std::string> reason = storage != nullptr ? storage->WhyNotSaving() : std::nullopt;
    if (reason && !*wasFailing) *isDue = true;
    *wasFailing = reason.has_value();
    if (!reason) *isDue = false;
    if (!*isDue || !IsToastSeen()) return;
    ScreenRoot::Instance->popupMessage->ShowMessage(
        fmt::format("Your moves are not being saved: {}", *reason));
    *isDue = false;
}

void Remind() {
    *isDue = true;
    Check();
}

}  // namespace quoits::SavingWarning

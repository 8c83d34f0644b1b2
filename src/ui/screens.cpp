/*
 * Shows and hides screens and keeps their badges and toggles in step. `Show` runs `OnShow`, sets
 * `IsActive`, switches the object on, sets the top bar and drives the toggles; `Deactive` reverses
 * the state but leaves the top bar to the next `Show`. `MenuScreen` extends `OnShow` with the end
 * of the game and the request for a rating.
 */
#include "ui/screens.h"

#include "animation/base_rx_animator.h"
#include "core/messages.h"
#include "economy/notify_checker.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/button.h"
#include "foundation/property_streams.h"
#include "ui/bindings/binding_action.h"
#include "ui/popups.h"
#include "ui/screen_root.h"

namespace quoits {
namespace {

constexpr int kShowingsBeforeRating = 4;

}  // namespace

QUOITS_TYPE(BaseScreen, BaseView, IsActive, UseTopBar, InAnims, OutAnims, NotifyCheckers,
            ReloadOnShowBindingActions, Actives);
QUOITS_TYPE(MenuScreen, BaseScreen, count);
QUOITS_TYPE(PlayScreen, BaseScreen);
QUOITS_TYPE(UpgradeScreen, BaseScreen);
QUOITS_TYPE(WorldMapScreen, BaseScreen);
QUOITS_TYPE(ChildEnumScreen, ResettableViewEnum, BtnClose, Enum);
QUOITS_TYPE(VictoryScreenModeScript, BaseView, AnimatorOnStart);

void BaseScreen::Register() {
    BaseView::Register();
    std::erase(InAnims, nullptr);
    std::erase(OutAnims, nullptr);
    CheckBadges();
    Own(OnEvent<PlayerDataChangedEvent>().Subscribe([this] {
        // A hidden screen can skip this, as `OnShow` checks its badges again.
        if (IsActive.Value()) CheckBadges();
    }));
}

void BaseScreen::Show() {
    OnShow();
    IsActive.Set(true);
    SetActive(true);
    ScreenRoot::Instance->ShowTopBar(UseTopBar);
    // Has to follow `IsActive.Set`, since it passes on the property's current value.
    DriveActives();
}

void BaseScreen::Deactive() {
    IsActive.Set(false);
    SetActive(false);
    DriveActives();
}

void BaseScreen::OnShow() {
    CheckBadges();
    for (const Ref<BaseBindingAction>& action : ReloadOnShowBindingActions) action->OnShow(false);
}

void BaseScreen::CheckBadges() const {
    for (const Ref<NotifyChecker>& badge : NotifyCheckers) badge->CheckNotify();
}

void BaseScreen::DriveActives() const {
    VarnExtensions::OnChangedAll(Actives, IsActive.Value());
}

void MenuScreen::OnShow() {
    BaseScreen::OnShow();
    DisposableManager::ClearGameDisposables();
    SubjectController::OnClearScreen->OnNext(true);
    // Showings 1 to 3 stop at the count; from the fourth on the two flags decide. The count comes
    // first, so it rises on each showing.
    if (++count < kShowingsBeforeRating || RateUsPopup::RateUs() || *RateUsPopup::ShowToday) return;
    *RateUsPopup::ShowToday = true;
    ScreenRoot::Instance->ShowPopup<RateUsPopup>(0, false);
}

}  // namespace quoits

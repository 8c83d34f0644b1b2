/*
 * Takes one level's popup through showing, swapping and closing. `Show` first ends what is under
 * way, then takes one of three paths: at once, after the loading screen, or by animation. The last
 * two meet in `Swap`, which puts the old popup's way out before the new one's way in. Whether
 * `_show` is disposed tells if a show still runs; `_arriving` and `_leaving` count only while it
 * does.
 */
#include "ui/popup_level.h"

#include "engine/reflect/describe.h"
#include "ui/screen_root.h"

namespace quoits {

QUOITS_TYPE(PopupManagerLevel, void, uiBlock, container);

Ref<InScreenPopup> PopupManagerLevel::Show(PopupLocator& locator, const std::type_info& type, bool instant) {
    // Asked before `GetService`, which makes a missing popup and so would hide that this is its
    // first use.
    const bool isFirstUse = !locator.HasItem(type);
    const Ref<InScreenPopup> popup = locator.GetService(type);
    if (!instant && IsShowRunning() && _arriving == popup) return popup;

    // Must come before `Clear`: that disposes the show, after which `AbandonShow` would return
    // early and leave the loading screen up or a popup half way.
    AbandonShow();
    _popupDisposable.Clear();
    if (instant) {
        ShowInstantly(locator, *popup);
    } else if (isFirstUse) {
        StartShow(*popup, Streams::FromRoutine([this, popup] { return LoadingTemplate(popup); }));
    } else {
        ShowAnimated(*popup);
    }
    return popup;
}

void PopupManagerLevel::ShowInstantly(const PopupLocator& locator, InScreenPopup& popup) {
    Block(true);
    for (const Ref<InScreenPopup>& other : locator.Items()) other->Deactive();
    if (_currentPopup) _currentPopup->Deactive();
    // Where an earlier show has left it, it may lie under this level's blocker.
    if (popup.GetTransform().Parent() != locator.Parent) Adopt(popup);
    _currentPopup = &popup;
    popup.ShowInstant();
}

void PopupManagerLevel::ShowAnimated(InScreenPopup& popup) {
    Block(true);
    if (_currentPopup == &popup && popup.state == PopupState::Showing) return;
    Adopt(popup);
    StartShow(popup, Replace(popup));
}

void PopupManagerLevel::StartShow(InScreenPopup& popup, const Observable<Unit>& show) {
    _arriving = &popup;
    _show = _popupDisposable.Add(show.Subscribe());
}

Routine PopupManagerLevel::LoadingTemplate(Ref<InScreenPopup> popup) {
    ScreenRoot::Instance->ShowLoading();
    _loading = true;
    // This show moves nothing out during the wait, so `AbandonShow` must not find a popup left
    // over from an earlier one.
    _leaving = nullptr;
    co_await Seconds{ScreenRoot::kLoadingSeconds};
    StopLoading();
    Block(true);
    const Observable<Unit> swap = Swap(*popup);
    co_await swap;
    // Set only now, so a `Close` during the loading screen still takes the old popup.
    _currentPopup = popup;
}

Observable<Unit> PopupManagerLevel::Replace(InScreenPopup& popup) {
    Block(true);
    Observable<Unit> swap = Swap(popup);
    _currentPopup = &popup;
    return swap;
}

Observable<Unit> PopupManagerLevel::Swap(InScreenPopup& popup) {
    const bool isTaken =
        _currentPopup && _currentPopup != &popup && _currentPopup->state != PopupState::Reset;
    _leaving = isTaken ? _currentPopup : nullptr;
    if (!_leaving) return popup.ObservableAnim_In();
    const Observable<Unit> out = _leaving->ObservableAnim_Out();
    return out.Then(popup.ObservableAnim_In());
}

void PopupManagerLevel::Close(Action action) {
    if (!_currentPopup) return;
    // A popup stopped on its way in is not hidden, being current, and moves out from there. One
    // still loading is not current and carries on.
    if (_arriving == _currentPopup) AbandonShow();
    _closing = _currentPopup;
    _close =
        _popupDisposable.Add(_closing->ObservableAnim_Out().Subscribe([this, action = std::move(action)] {
            _currentPopup = nullptr;
            // A popup in its first use may be on its way to this level.
            Block(IsShowRunning());
            // Runs last, so that a popup shown by the action finds the level empty and keeps its
            // blocker.
            if (action) action();
        }));
}

void PopupManagerLevel::Vacate() {
    StopShow();
    _currentPopup = nullptr;
    Block(false);
}

void PopupManagerLevel::GiveUp(Ref<InScreenPopup> popup) {
    const bool isInShow = IsShowRunning() && (popup == _arriving || popup == _leaving);
    const bool isClosing = !_close.IsDisposed() && popup == _closing;
    if (popup != _currentPopup && !isInShow && !isClosing) return;
    AbandonShow();
    _popupDisposable.Clear();
    if (_currentPopup) _currentPopup->Deactive();
    Vacate();
}

void PopupManagerLevel::Adopt(const InScreenPopup& popup) const {
    if (container) popup.GetTransform().SetParent(container, Transform::Keep::Local);
}

void PopupManagerLevel::StopShow() {
    _show.Dispose();
    StopLoading();
}

/// Stops the show, and takes away what it would leave half way on the screen.
void PopupManagerLevel::AbandonShow() {
    if (!IsShowRunning()) return;
    StopShow();
    if (_leaving && _leaving->state == PopupState::MovingOut) _leaving->FinishMovingOut();
    if (_arriving && _arriving != _currentPopup) _arriving->Deactive();
}

void PopupManagerLevel::StopLoading() {
    // Hides the loading screen only if this level put it up, and only once.
    if (std::exchange(_loading, false)) ScreenRoot::Instance->HideLoading();
}

void PopupManagerLevel::Block(bool on) const {
    if (uiBlock) uiBlock->SetActive(on);
}

}  // namespace quoits

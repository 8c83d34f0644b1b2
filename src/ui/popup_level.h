#pragma once

#include <typeinfo>

#include "core/locators.h"
#include "ui/in_screen_popup.h"

namespace quoits {

using PopupLocator = LazyServiceLocator<InScreenPopup>;

/// A place for one popup at a time, with the blocker that keeps taps from what lies below. It must not move
/// once it has been used.
class PopupManagerLevel {
public:
    /// Optional.
    Ref<SceneObject> uiBlock;
    /// Optional. A popup is put under it, unless it comes from the locator's parent at once or for its first
    /// use.
    Ref<Transform> container;

    /// A popup stays current until it has moved out.
    Ref<InScreenPopup> CurrentPopup() const { return _currentPopup; }

    /// Shows the locator's popup of that class in place of the current one, and returns it. A show or close
    /// that is under way ends here, and the action of such a close is dropped; but a popup that is on its way
    /// in already just carries on.
    ///
    /// Unless it is `instant`, a popup that has to be made first comes after the loading screen, and becomes
    /// current only when it has moved in.
    Ref<InScreenPopup> Show(PopupLocator& locator, const std::type_info& type, bool instant);
    /// Makes `popup` current. On subscription its predecessor moves out, and then it moves in.
    Observable<Unit> Replace(InScreenPopup& popup);
    /// Moves the current popup out, empties the level and then runs `action`, if there is one.
    void Close(Action action = {});
    /// Empties the level and ends a show that is under way. Hiding the popups is left to the caller.
    void Vacate();
    /// If the level has anything to do with `popup`, it drops all that it is doing and hides its popups.
    void GiveUp(Ref<InScreenPopup> popup);

private:
    void ShowInstantly(const PopupLocator& locator, InScreenPopup& popup);
    void ShowAnimated(InScreenPopup& popup);
    void StartShow(InScreenPopup& popup, const Observable<Unit>& show);
    Routine LoadingTemplate(Ref<InScreenPopup> popup);
    Observable<Unit> Swap(InScreenPopup& popup);

    void Adopt(const InScreenPopup& popup) const;
    bool IsShowRunning() const { return !_show.IsDisposed(); }
    void StopShow();
    void AbandonShow();
    void StopLoading();
    void Block(bool on) const;

    Ref<InScreenPopup> _currentPopup;
    /// Owns the show and the closes that are under way.
    CompositeDisposable _popupDisposable;

    // The latest show.
    Subscription _show;
    Ref<InScreenPopup> _arriving;
    Ref<InScreenPopup> _leaving;
    bool _loading = false;

    // The latest close.
    Subscription _close;
    Ref<InScreenPopup> _closing;
};

}  // namespace quoits

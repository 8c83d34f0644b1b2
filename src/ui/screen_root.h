#pragma once

#include <optional>
#include <typeinfo>
#include <vector>

#include "core/locators.h"
#include "core/view.h"
#include "ui/popup_manager.h"
#include "ui/screens.h"

namespace quoits {

class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class Image;
class Label;
class LocationManager;
class MyDialogController;
class PopupMessage;
class ScreenLoading;

/// The shell of the game scene. It shows one screen at a time, and is the way to the popups, the dialogs and
/// the toast.
class ScreenRoot final : public BaseView {
public:
    static inline Ref<ScreenRoot> Instance;
    static inline Static<CompositeDisposable> Disposables;

    /// Holds the loading screen and the dialogs, and nothing else: it is switched off when neither needs it.
    Ref<Canvas> canvas;
    Ref<GraphicRaycaster> graphicRaycaster;
    Ref<PlayScreen> playScreen;
    /// The parent of the screens; the shell itself when unset.
    Ref<Transform> screenContainer;
    /// For the screens that do not stand in the container.
    std::vector<Ref<BaseScreen>> screenTemplates;
    Ref<ScreenLoading> screenLoading;
    Ref<MyDialogController> dialogController;
    Ref<PopupMessage> popupMessage;
    /// The overlay that covers a switch of screens.
    Ref<CanvasGroup> interstitialScreen;
    /// Optional.
    Ref<SceneObject> topBar;
    /// The places in the top bar.
    Ref<LocationManager> locationManager;
    Ref<PopupManager> popupManager;
    /// The banner's area, which the ad service sizes and shows.
    Ref<Canvas> canvasForAdaptive;
    Ref<Image> adaptivePanel;
    Ref<BaseScreen> startScreen;
    /// Optional; hidden from the start.
    Ref<Label> debugText;

    /// Unset before the first switch.
    Ref<BaseScreen> Current() const { return _current; }
    void SetCurrent(Ref<BaseScreen> screen) { _current = screen; }
    bool IsPlayScreen() const { return _current && _current == Ref<BaseScreen>(playScreen); }

    /// Each subscription switches to the screen, closing every popup, and gives one value when that is over.
    /// A screen that has yet to be made comes after the loading screen, whatever `instant` says.
    template <std::derived_from<BaseScreen> T>
    Observable<Unit> ShowScreenAsObservable(bool instant) {
        return Switching(typeid(T), instant, {});
    }

    /// Also opens the popup `P` over the new screen.
    template <std::derived_from<BaseScreen> T, std::derived_from<InScreenPopup> P>
    Observable<Unit> ShowScreenAsObservable(bool instant, int popupLevel) {
        return Switching(typeid(T), instant, [this, popupLevel] { ShowPopup<P>(popupLevel, false); });
    }

    /// For `Menu`, `Upgrade` and `WorldMap` only.
    Observable<Unit> ShowScreenAsObservable(ScreenEnum screen, bool instant);

    template <std::derived_from<InScreenPopup> T>
    Ref<T> ShowPopup(int popUpLevel, bool showPopupBefore) const {
        return popupManager->ShowPopup<T>(popUpLevel, showPopupBefore);
    }
    Ref<InScreenPopup> ShowPopup(InScreenPopupEnum popup, int popUpLevel, bool showPopupBefore) const;
    void CloseCurrentPopup() const { popupManager->CloseCurrentPopup(); }
    void CloseAllPopupInstantly() const { popupManager->CloseAllPopUp(); }
    Ref<InScreenPopup> GetCurrentPopup() const { return popupManager->GetCurrentPopup(); }
    bool IsAnyPopupOrDialogShow() const;

    /// That of the topmost popup which has one, else the top bar's while that is shown, else unset.
    Ref<LocationManager> GetLocationManager() const;
    void ShowTopBar(bool useTopBar) const;
    void TurnRaycast(bool isOn) const;

    /// How long the loading screen stands before a screen or popup that is new, in seconds of game time.
    static constexpr double kLoadingSeconds = 0.25;
    void ShowLoading() const;
    /// Switches the canvas off too, unless a dialog is showing.
    void HideLoading() const;

    /// Editing aid: logs `IsAnyPopupOrDialogShow`.
    void Test() const;

private:
    void OnWake() override;
    void Register() override;
    void OnKernelLoaded() override;

    LazyServiceLocator<BaseScreen>& ScreenLocator();
    Observable<Unit> Switching(const std::type_info& type, bool instant, Action onShown);
    Routine ChangeScreen(const std::type_info* type, bool instant, Action onShown);
    void SwitchTo(Ref<BaseScreen> screen);
    Observable<Unit> FadeOverlay(float alpha) const;

    std::optional<LazyServiceLocator<BaseScreen>> _screenLocator;
    Ref<BaseScreen> _current;
};

}  // namespace quoits

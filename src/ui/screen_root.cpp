/*
 * Sets up the shell, carries out switches of screen, and passes popup, top bar and loading calls
 * on to the objects that do the work. A switch starts when the stream from `Switching` is
 * subscribed to: `ChangeScreen` puts up the loading screen or a fade if one is due, calls
 * `SwitchTo`, runs the callback and uncovers the display. `SwitchTo` replaces `_current`, which
 * the lookup of locations reads. `Register` has to run before a screen is shown, because
 * `BaseScreen::Show` reaches the shell through `Instance`.
 */
#include "ui/screen_root.h"

#include "core/kernel.h"
#include "core/shell_handle.h"
#include "data/database_loader.h"
#include "engine/ports/analytics.h"
#include "engine/reflect/describe.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/dialog_controller.h"
#include "ui/popup_message.h"
#include "ui/screen_loading.h"

namespace quoits {
namespace {

// Length of one fade. A covered switch plays two, so it takes about one second: 0.5 to cover and
// 0.5 to uncover.
constexpr float kFadeSeconds = 0.5F;

}  // namespace

QUOITS_TYPE(ScreenRoot, BaseView, canvas, graphicRaycaster, playScreen, screenContainer, screenTemplates,
            screenLoading, dialogController, popupMessage, interstitialScreen, topBar, locationManager,
            popupManager, canvasForAdaptive, adaptivePanel, startScreen, debugText)
    .Operation<&ScreenRoot::CloseCurrentPopup>("CloseCurrentPopup")
    .Operation<&ScreenRoot::CloseAllPopupInstantly>("CloseAllPopupInstantly")
    .Operation<&ScreenRoot::ShowTopBar>("ShowTopBar")
    .Operation<&ScreenRoot::TurnRaycast>("TurnRaycast")
    .Operation<&ScreenRoot::Test>("Test");

void ScreenRoot::OnWake() {
    BaseView::OnWake();
    DatabaseLoader::Load();
}

void ScreenRoot::Register() {
    BaseView::Register();
    if (debugText) debugText->SetActive(false);
    Instance = this;
    // The locations go over as a function, not a value, because the answer changes with the open
    // popup and the current screen.
    ShellHandle::Register({.shell = this,
                           .canvas = canvas,
                           .bannerArea = canvasForAdaptive,
                           .bannerPanel = adaptivePanel,
                           .dialogController = dialogController,
                           .locations = [self = Ref(this)] { return self->GetLocationManager(); }});
    ScreenLocator().DeactiveAll();
    Use<EngineAnalytics>().CustomEvent("TEST");
}

void ScreenRoot::OnKernelLoaded() {
    BaseView::OnKernelLoaded();
    RxAudioManager::PlayMusic(MusicEnum::MainMenu);
    popupManager->SetActive(true);
}

Observable<Unit> ScreenRoot::ShowScreenAsObservable(ScreenEnum screen, bool instant) {
    switch (screen) {
        case ScreenEnum::Menu: return ShowScreenAsObservable<MenuScreen>(instant);
        case ScreenEnum::Upgrade: return ShowScreenAsObservable<UpgradeScreen>(instant);
        case ScreenEnum::WorldMap: return ShowScreenAsObservable<WorldMapScreen>(instant);
        // Thrown by the call itself, for example for `Play`, and not delivered through a stream.
        default: throw ArgumentOutOfRangeError("screen", EnumName(screen));
    }
}

// A `type_info` lives as long as the program, so the routine may keep a bare pointer to it until a
// later subscription.
Observable<Unit> ScreenRoot::Switching(const std::type_info& type, bool instant, Action onShown) {
    return Streams::FromRoutine(this, [this, type = &type, instant, onShown = std::move(onShown)] {
        return ChangeScreen(type, instant, onShown);
    });
}

Routine ScreenRoot::ChangeScreen(const std::type_info* type, bool instant, Action onShown) {
    // Asked before `GetService` below, which is where a new screen comes into being. A new screen
    // gets the loading screen and no fade, even on the way out.
    const bool isFirstUse = !ScreenLocator().HasItem(*type);
    const bool fades = !isFirstUse && !instant;
    if (isFirstUse) {
        ShowLoading();
        co_await Seconds{kLoadingSeconds};
        screenLoading->SetActive(false);
    } else if (fades && _current) {
        interstitialScreen->alpha = 0;
        interstitialScreen->SetActive(true);
        const Observable<Unit> covering = FadeOverlay(1);
        co_await covering;
    }

    SwitchTo(ScreenLocator().GetService(*type));
    // Runs after `SwitchTo`, which closes every popup; a popup opened by this callback any earlier
    // would be closed again at once.
    if (onShown) onShown();

    if (fades) {
        const Observable<Unit> uncovering = FadeOverlay(0);
        co_await uncovering;
        interstitialScreen->SetActive(false);
    }
}

void ScreenRoot::SwitchTo(Ref<BaseScreen> screen) {
    if (_current) _current->Deactive();
    // Popups close before `Show`, so one that the new screen opens in its own `OnShow`, as
    // `MenuScreen` may, stays open.
    CloseAllPopupInstantly();
    _current = screen;
    screen->Show();
}

Observable<Unit> ScreenRoot::FadeOverlay(float alpha) const {
    return Tweens::Fade(*interstitialScreen, alpha, kFadeSeconds).Completion();
}

Ref<InScreenPopup> ScreenRoot::ShowPopup(InScreenPopupEnum popup, int popUpLevel,
                                         bool showPopupBefore) const {
    return popupManager->ShowPopup(popup, popUpLevel, showPopupBefore);
}

bool ScreenRoot::IsAnyPopupOrDialogShow() const {
    return popupManager->IsAnyPopupShow() || dialogController->OnAnyShow();
}

Ref<LocationManager> ScreenRoot::GetLocationManager() const {
    if (const Ref<LocationManager> ofPopup = popupManager->GetLocationManager()) return ofPopup;
    // Goes by the screen's `UseTopBar`, not by the state of the bar, so a direct call of
    // `ShowTopBar` does not change the answer.
    return _current && _current->UseTopBar ? locationManager : nullptr;
}

void ScreenRoot::ShowTopBar(bool useTopBar) const {
    if (topBar) topBar->SetActive(useTopBar);
}

void ScreenRoot::TurnRaycast(bool isOn) const {
    graphicRaycaster->SetEnabled(isOn);
}

void ScreenRoot::ShowLoading() const {
    canvas->SetActive(true);
    // `ResetState` switches the loading screen on, and its `OnEnable` then restarts the indicator.
    screenLoading->ResetState();
}

void ScreenRoot::HideLoading() const {
    screenLoading->SetActive(false);
    if (!dialogController->OnAnyShow()) canvas->SetActive(false);
}

void ScreenRoot::Test() const {
    Log::Info("IsAnyPopupOrDialogShow:{}", IsAnyPopupOrDialogShow() ? "True" : "False");
}

LazyServiceLocator<BaseScreen>& ScreenRoot::ScreenLocator() {
    if (!_screenLocator)
        _screenLocator.emplace(screenContainer ? screenContainer : &GetTransform(), screenTemplates);
    return *_screenLocator;
}

}  // namespace quoits

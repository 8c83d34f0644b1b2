/*
 * Connects buttons to their jobs: publishing a game action, opening a popup or an address,
 * flipping a flag or changing the screen. Each component subscribes its handler through
 * `WhenClicked` when it is set up, and the work itself waits for the click. Where a button has
 * change scripts, they run before its main action, so that whatever reacts to it finds the new
 * values.
 */
#include "ui/buttons.h"

#include "engine/ports/device.h"
#include "engine/reflect/describe.h"
#include "engine/rx/streams.h"
#include "engine/widgets/button.h"
#include "services/ads_manager.h"
#include "services/analytics_controller.h"
#include "services/remote_config.h"
#include "ui/bindings/binding_source.h"
#include "ui/bindings/player_data_change.h"
#include "ui/screen_root.h"

namespace quoits {
namespace {

// The handlers capture their component or its data, so the subscription is owned by that component
// and not left to the `Button`. The object must have a `Button`.
void WhenClicked(Component& owner, Action action) {
    owner.Own(owner.RequireComponent<Button>().OnClick().Subscribe(std::move(action)));
}

// Runs in list order, so a later change can build on an earlier one.
void Execute(const ChangeScripts& scripts) {
    for (const Ref<PlayerDataIndexChangeScript>& script : scripts) script->Execute();
}

// The two enums are separate types, so a new `BuiltInFunction` needs a case here as well; without
// one it ends in the error below.
GameActionEvent ActionOf(BuiltInFunction function) {
    switch (function) {
        case BuiltInFunction::Pause: return GameActionEvent::Pause;
        case BuiltInFunction::Resume: return GameActionEvent::Resume;
        case BuiltInFunction::Retry: return GameActionEvent::Retry;
        case BuiltInFunction::Undo: return GameActionEvent::Undo;
        case BuiltInFunction::NextGame: return GameActionEvent::NextGame;
        case BuiltInFunction::Hint: return GameActionEvent::Hint;
    }
    throw ArgumentOutOfRangeError("Enum", EnumName(function));
}

}  // namespace

QUOITS_TYPE(BaseButton, BaseView)
    .Operation<&BaseButton::Rename>("Rename")
    .Operation<&BaseButton::MoveUp>("MoveUp");
QUOITS_TYPE(BuiltInButton, BaseButton, Enum);
QUOITS_TYPE(GameActionButton, BaseButton, beforeScripts, Enum);
QUOITS_TYPE(ShowPopupButton, BaseButton, popupEnum, popupLevel, beforeShowScripts);
QUOITS_TYPE(OpenRemoteSettingURL, BaseButton, url);
QUOITS_TYPE(RxToggleButton, BaseButton);
QUOITS_TYPE(ChangeScreenButton, Component, ScreenEnum, InstantChange, BeforeShowScripts, ShowInterstitial);

void BuiltInButton::Register() {
    BaseButton::Register();
    // The action is looked up once, at registration, so a function without a case raises here and
    // not on the click. `Enum` itself is read again on each click, for the report only: changing
    // it later does not change the action that is published.
    WhenClicked(*this, [this, action = ActionOf(Enum)] {
        RxAudioManager::AudioClickButton();
        SubjectController::OnGameActionEvent->OnNext(action);
        if (Enum == BuiltInFunction::Pause || Enum == BuiltInFunction::Resume) return;
        AnalyticsController::LogEvent(fmt::format("{0}_clicked", EnumName(Enum)));
    });
}

void GameActionButton::Register() {
    BaseButton::Register();
    WhenClicked(*this, [this] {
        // Unlike in `BuiltInButton`, `Enum` is read at the click, so a later change of it does
        // count.
        Execute(beforeScripts);
        SubjectController::OnGameActionEvent->OnNext(Enum);
    });
}

void ShowPopupButton::Register() {
    BaseButton::Register();
    WhenClicked(*this, [this] {
        Execute(beforeShowScripts);
        ScreenRoot::Instance->ShowPopup(popupEnum, popupLevel, false);
        RxAudioManager::AudioClickButton();
    });
}

void OpenRemoteSettingURL::Register() {
    BaseButton::Register();
    WhenClicked(*this, [this] { Open(); });
}

// Worked out anew for each click, so the remote values are read as they stand at that moment. The
// store page needs none of them: it is found by the application's own identifier.
std::string OpenRemoteSettingURL::Address() const {
    switch (url) {
        case UrlEnum::FanPage: return RemoteConfigController::GetURL(RemoteConfigKey::fanpage_url);
        case UrlEnum::Policy: return RemoteConfigController::GetURL(RemoteConfigKey::policy_url);
        case UrlEnum::MoreGame: return RemoteConfigController::GetURL(RemoteConfigKey::more_game);
        case UrlEnum::RateUs: return "market://details?id=" + Use<Device>().ApplicationIdentifier();
    }
    throw ArgumentOutOfRangeError("url", EnumName(url));
}

void OpenRemoteSettingURL::Open() const {
    AdsManager::OpenLink(Address());
    // Published as soon as `OpenLink` returns. The other addresses publish nothing.
    if (url == UrlEnum::RateUs) SubjectController::OnGameActionEvent->OnNext(GameActionEvent::Resume);
}

std::string RxToggleButton::GetName() const {
    return "btn_toggle_" + RequireComponent<ToggleBindingSource>().GetEnumName();
}

void RxToggleButton::OnKernelLoaded() {
    BaseButton::OnKernelLoaded();
    // The flag is looked up once, here, and the handler keeps it in place of `this`.
    WhenClicked(*this, [flag = RequireComponent<ToggleBindingSource>().Property()] {
        RxAudioManager::AudioClickButton();
        flag->Set(!flag->Value());
    });
}

void ChangeScreenButton::OnFirstFrame() {
    WhenClicked(*this, [this] {
        RxAudioManager::AudioClickButton();
        if (ShowInterstitial) {
            ChangeScreenAfterAd();
        } else {
            ChangeScreen();
        }
    });
}

void ChangeScreenButton::ChangeScreenAfterAd() {
    // The screen change hangs on `AdsShowed` alone, not on a result of this call. When the flag is
    // down at the first check, as when no ad came up, the wait ends there and the screen changes
    // without one.
    ServiceManager::AdsManager()->ShowInterstitial("to_" + EnumName(ScreenEnum), false);
    const Subscription wait =
        Streams::EveryFrame().First([] { return !*AdsManager::AdsShowed; }).Subscribe([this] {
            ChangeScreen();
        });
    // The wait has three holders, and the first to be disposed of ends it. Without the last one, a
    // screen change made by other means during the wait could be followed by this button's own.
    Own(wait);
    DisposableManager::AddToWaveDisposable(wait);
    DisposableManager::AddToScreenChangeDisposable(wait);
}

void ChangeScreenButton::ChangeScreen() const {
    // After an ad the scripts run only now, so a wait that is cut short leaves the stored values
    // unchanged.
    Execute(BeforeShowScripts);
    ScreenRoot::Instance->ShowScreenAsObservable(ScreenEnum, InstantChange).Subscribe();
}

}  // namespace quoits

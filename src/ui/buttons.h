#pragma once

#include <string>
#include <vector>

#include "core/view.h"
#include "ui/in_screen_popup.h"
#include "ui/screens.h"

// Each of these stands beside a `Button`, and gives its click one job.

namespace quoits {

class PlayerDataIndexChangeScript;

/// Changes of stored values that a button makes before it acts.
using ChangeScripts = std::vector<Ref<PlayerDataIndexChangeScript>>;

BOOST_DEFINE_ENUM_CLASS(BuiltInFunction, Pause, Resume, Retry, Undo, NextGame, Hint)
BOOST_DEFINE_ENUM_CLASS(UrlEnum, FanPage, Policy, RateUs, MoreGame)

class BaseButton : public BaseView {
public:
    /// The name that the button's object should bear.
    virtual std::string GetName() const = 0;

    // Editing aids.
    void Rename() const { Object().SetName(GetName()); }
    void MoveUp() const {}
};

/// A control of the game: it clicks, publishes its action and, but for pause and resume, reports that.
class BuiltInButton final : public BaseButton {
public:
    BuiltInFunction Enum = BuiltInFunction::Pause;

    std::string GetName() const override { return "btn_" + EnumName(Enum); }

private:
    void Register() override;
};

/// Publishes any game action, in silence.
class GameActionButton final : public BaseButton {
public:
    ChangeScripts beforeScripts;
    GameActionEvent Enum = GameActionEvent::Pause;

    std::string GetName() const override { return "btn_" + EnumName(Enum); }

private:
    void Register() override;
};

class ShowPopupButton final : public BaseButton {
public:
    InScreenPopupEnum popupEnum = InScreenPopupEnum::Gift;
    int popupLevel = 0;
    ChangeScripts beforeShowScripts;

    std::string GetName() const override { return "btn_show_popup_" + EnumName(popupEnum); }

private:
    void Register() override;
};

/// Opens an address that the remote values hold, or the game's page in the store, which also resumes the
/// game.
class OpenRemoteSettingURL final : public BaseButton {
public:
    UrlEnum url = UrlEnum::FanPage;

    std::string GetName() const override { return "btn_open_url_" + EnumName(url); }

private:
    void Register() override;
    std::string Address() const;
    void Open() const;
};

/// Flips the flag of the `ToggleBindingSource` on its object.
class RxToggleButton final : public BaseButton {
public:
    std::string GetName() const override;

private:
    void OnKernelLoaded() override;
};

class ChangeScreenButton final : public Component {
public:
    quoits::ScreenEnum ScreenEnum = quoits::ScreenEnum::Menu;
    bool InstantChange = false;
    ChangeScripts BeforeShowScripts;
    /// Offers an ad first, and changes the screen when that is over.
    bool ShowInterstitial = false;

private:
    void OnFirstFrame() override;
    void ChangeScreenAfterAd();
    void ChangeScreen() const;
};

}  // namespace quoits

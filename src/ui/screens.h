#pragma once

#include <vector>

#include "core/view.h"
#include "engine/reflect/enum.h"
#include "engine/rx/reactive_property.h"

namespace quoits {

class BaseBindingAction;
class BaseRxAnimator;
class BaseToggleBindingAction;
class Button;
class NotifyChecker;
enum class PlayMode;

BOOST_DEFINE_ENUM_CLASS(ScreenEnum, Menu, Upgrade, WorldMap, Play, Challenge, Endless, Boss, Shop)

/// A view that fills the display. `ScreenRoot` shows one at a time.
class BaseScreen : public BaseView {
public:
    BoolReactiveProperty IsActive;
    bool UseTopBar = false;
    /// For a screen's own use: a switch plays none of them.
    std::vector<Ref<BaseRxAnimator>> InAnims;
    std::vector<Ref<BaseRxAnimator>> OutAnims;
    /// Badges, refreshed on each show and whenever the player's data change while the screen is shown.
    std::vector<Ref<NotifyChecker>> NotifyCheckers;
    std::vector<Ref<BaseBindingAction>> ReloadOnShowBindingActions;
    /// They follow `IsActive`.
    std::vector<Ref<BaseToggleBindingAction>> Actives;

    void Show();
    void Deactive();

    virtual const std::vector<Ref<BaseRxAnimator>>& ListInAnims() const { return InAnims; }
    virtual const std::vector<Ref<BaseRxAnimator>>& ListOutAnims() const { return OutAnims; }

protected:
    void Register() override;
    /// Runs before the screen is switched on, and so the first time before it has woken.
    virtual void OnShow();

private:
    void CheckBadges() const;
    void DriveActives() const;
};

/// Ends the game in play. From its fourth showing on it asks for a rating, once in a run.
class MenuScreen final : public BaseScreen {
public:
    /// How often it has been shown in this run.
    int count = 0;

private:
    void OnShow() override;
};

class PlayScreen final : public BaseScreen {};
class UpgradeScreen final : public BaseScreen {};
class WorldMapScreen final : public BaseScreen {};

/// One of several pages of a screen, told apart by a number.
class ChildEnumScreen : public ResettableViewEnum {
public:
    Ref<Button> BtnClose;
    int Enum = 0;

    int EnumAsInt() const override { return Enum; }
    void ResetState() override {}
};

/// The piece of a victory screen that belongs to one mode of play.
class VictoryScreenModeScript : public BaseView {
public:
    std::vector<Ref<BaseRxAnimator>> AnimatorOnStart;

    virtual PlayMode Mode() const = 0;
    virtual void OnShow() { SetActive(true); }
};

}  // namespace quoits

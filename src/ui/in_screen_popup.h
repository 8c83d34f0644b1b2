#pragma once

#include <vector>

#include "core/audio_manager.h"
#include "core/view.h"
#include "engine/reflect/enum.h"

namespace quoits {

class BaseRxAnimator;
class Button;
class CanvasGroup;
class InscreenPopupParent;
class LocationManager;

BOOST_DEFINE_ENUM_CLASS(PopupState, Reset, MovingIn, Showing, MovingOut)

BOOST_DEFINE_ENUM_CLASS(InScreenPopupEnum, Gift, Quest, Box, Spin, Pack, Menu, OnlineGift, EndlessInfo,
                        Setting, Shop, Policy, RateUs, Pause)

/// A panel that opens over the screen. The `RxAnimator` on its object moves it, and the canvas group there
/// keeps taps off it while it moves; it can do without either.
class InScreenPopup : public BaseView {
public:
    Ref<InscreenPopupParent> Parent;
    /// Where rewards fly to while this popup is current.
    Ref<LocationManager> locationManager;
    PopupState state = PopupState::Reset;
    /// It takes taps already while it moves in.
    bool alwaysClickable = false;
    /// Switched on from when it has moved in until it has moved out.
    std::vector<Ref<SceneObject>> activesAfterIn;
    SoundEnum soundIn = SoundEnum::PopupShow;
    SoundEnum soundOut = SoundEnum::PopupHide;
    /// True while it moves.
    bool busy = false;
    /// Optional.
    Ref<Button> close;
    /// They move with the popup, which waits for them.
    std::vector<Ref<BaseRxAnimator>> anims;
    /// They play each time the popup moves in, and are not waited for.
    std::vector<Ref<BaseRxAnimator>> animsInThenOutOnStart;
    /// Runs each time the popup starts to show.
    Action onOpen;
    /// Runs each time the popup has moved out.
    Action OnClose;

    /// The call itself changes the state, plays the sound and poses the popup. It moves once the stream is
    /// subscribed, which gives one value when it has arrived.
    Observable<Unit> ObservableAnim_In();
    Observable<Unit> ObservableAnim_Out();
    void ShowInstant();
    /// The last step of moving out; for one who has cut the animation short.
    void FinishMovingOut();

    /// Resets and hides it, without a sound.
    void Deactive();
    void ResetPopup();
    void Clickable(bool on) const;

    /// Closes the topmost popup of the shell, whichever that is.
    virtual void ClosePopup();
    /// Opens the popup of this class on the lowest level.
    void Show() const;
    /// Only logs an error.
    void ShowPopup() const;

protected:
    void Register() override;

    /// Its own animator, then `anims`.
    virtual std::vector<Ref<BaseRxAnimator>> Animators();
    virtual void BeforeAnimIn() { Prepare(); }
    /// Sets the popup up before each show; the first time it may not have woken yet.
    virtual void Prepare() = 0;

    Ref<BaseRxAnimator> ThisAnimator();
    Ref<quoits::CanvasGroup> CanvasGroup() const;

private:
    void BeginMovingIn();
    void FinishMovingIn();

    Ref<BaseRxAnimator> _thisAnimator;
};

}  // namespace quoits

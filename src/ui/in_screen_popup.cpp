/*
 * Takes a popup from Reset through MovingIn, Showing and MovingOut back to Reset, and keeps sound,
 * taps, busy and the extra objects in step. The animated calls do their set-up at once and return
 * a stream whose value triggers the finishing step, so a stream that nobody subscribes to leaves
 * the popup in its moving state. ShowInstant runs the same first and last steps with the animators
 * put straight into their end pose.
 */
#include "ui/in_screen_popup.h"

#include "animation/animator_lists.h"
#include "animation/rx_animator.h"
#include "core/kernel.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "foundation/hierarchy.h"
#include "ui/screen_root.h"

namespace quoits {

QUOITS_TYPE(InScreenPopup, BaseView, Parent, locationManager, state, alwaysClickable, activesAfterIn, soundIn,
            soundOut, busy, close, anims, animsInThenOutOnStart)
    .Operation<&InScreenPopup::ClosePopup>("ClosePopup")
    .Operation<&InScreenPopup::Show>("Show")
    .Operation<&InScreenPopup::ShowPopup>("ShowPopup");

void InScreenPopup::Register() {
    BaseView::Register();
    if (close) Own(close->OnClick().Subscribe([this] { ClosePopup(); }));
}

Observable<Unit> InScreenPopup::ObservableAnim_In() {
    BeginMovingIn();
    RxAnimatorControllerExtension::Reset(Animators());
    RxAnimatorControllerExtension::Reset(animsInThenOutOnStart);
    for (const Ref<BaseRxAnimator>& animator : animsInThenOutOnStart) animator->Animator_InThenOut();
    const Observable<Unit> movingIn = RxAnimatorControllerExtension::WhenAllMoveIn(Animators());
    // Taking its pose, an animator that fades has had its own say in this.
    Clickable(alwaysClickable);
    return movingIn.Do([self = Ref(this)] { self->FinishMovingIn(); });
}

// Taps stop at once, but the object stays active until the stream's value brings FinishMovingOut.
Observable<Unit> InScreenPopup::ObservableAnim_Out() {
    state = PopupState::MovingOut;
    RxAudioManager::Play(soundOut);
    Clickable(false);
    busy = true;
    return RxAnimatorControllerExtension::WhenAllMoveOut(Animators()).Do([self = Ref(this)] {
        self->FinishMovingOut();
    });
}

void InScreenPopup::ShowInstant() {
    BeginMovingIn();
    RxAnimatorControllerExtension::SetAtAnimationIn(Animators());
    FinishMovingIn();
}

void InScreenPopup::BeginMovingIn() {
    // An animator may hide its object as it registers, so that must be over before the popup is switched on.
    if (ThisAnimator()) ThisAnimator()->CheckRegister();
    state = PopupState::MovingIn;
    BeforeAnimIn();
    RxAudioManager::Play(soundIn);
    busy = true;
    SetActive(true);
    // The handler runs with the popup switched on but not yet moved in, and after Prepare.
    if (onOpen) onOpen();
}

void InScreenPopup::FinishMovingIn() {
    busy = false;
    // Taps are allowed here whatever alwaysClickable says; that flag matters only during the move.
    Clickable(true);
    state = PopupState::Showing;
    VarnExtensions::SetActiveAll(activesAfterIn, true);
}

void InScreenPopup::FinishMovingOut() {
    busy = false;
    state = PopupState::Reset;
    SetActive(false);
    VarnExtensions::SetActiveAll(activesAfterIn, false);
    // This comes last so that a handler may show the popup again: called any earlier, the steps
    // above would switch the reopened popup off.
    if (OnClose) OnClose();
}

void InScreenPopup::Deactive() {
    ResetPopup();
    SetActive(false);
}

void InScreenPopup::ResetPopup() {
    // The field is read directly, without a search: it stays null until ThisAnimator has found an
    // animator.
    if (_thisAnimator) _thisAnimator->ResetAnimation();
    state = PopupState::Reset;
}

void InScreenPopup::Clickable(bool on) const {
    if (const Ref<quoits::CanvasGroup> group = CanvasGroup()) group->blocksRaycasts = on;
}

void InScreenPopup::ClosePopup() {
    ScreenRoot::Instance->CloseCurrentPopup();
}

void InScreenPopup::Show() const {
    Log::Info("ShowPopup<{}>", TypeName(typeid(*this)));
    // On a polymorphic object typeid gives the derived class, so this one method asks for the
    // right popup in each subclass.
    ScreenRoot::Instance->popupManager->ShowPopup(typeid(*this), 0, false);
}

void InScreenPopup::ShowPopup() const {
    LogError("What");
}

std::vector<Ref<BaseRxAnimator>> InScreenPopup::Animators() {
    std::vector<Ref<BaseRxAnimator>> animators = anims;
    animators.insert(animators.begin(), ThisAnimator());
    // This drops the leading entry when the object has no animator of its own, and empty slots in
    // anims with it.
    std::erase(animators, nullptr);
    return animators;
}

Ref<BaseRxAnimator> InScreenPopup::ThisAnimator() {
    // A null result is not remembered, so the search is repeated on each call until an animator is
    // found.
    if (!_thisAnimator) _thisAnimator = GetComponent<RxAnimator>();
    return _thisAnimator;
}

Ref<CanvasGroup> InScreenPopup::CanvasGroup() const {
    return GetComponent<quoits::CanvasGroup>();
}

}  // namespace quoits

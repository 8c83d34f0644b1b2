/*
 * Keeps one dialog showing at a time and ties stopped time to it. Show has the parent hide all
 * dialogs and hear of the new one before the dialog switches itself on, and Close has the parent
 * hide them all. Hiding and disabling both end in OnHidden, which releases the time scale.
 */
#include "ui/dialog_view.h"

#include "animation/base_rx_animator.h"
#include "engine/reflect/describe.h"
#include "engine/rx/time.h"
#include "engine/widgets/button.h"

namespace quoits {

QUOITS_TYPE(DialogParent, BaseView).Operation<&DialogParent::CloseAll>("CloseAll");

void DialogParent::OnFirstFrame() {
    Load();
    BaseView::OnFirstFrame();
}

void DialogParent::Load() {
    _allPopups = Object().GetComponentsInChildren<DialogView>(Search::IncludeInactive);
    for (const Ref<DialogView>& dialog : *_allPopups) dialog->SetParent(this);
}

// CloseAll may come before the first frame, so the list is loaded on demand; OnFirstFrame later
// searches again and replaces it.
const std::vector<Ref<DialogView>>& DialogParent::AllPopups() {
    if (!_allPopups) Load();
    return *_allPopups;
}

void DialogParent::CloseAll() {
    for (const Ref<DialogView>& dialog : AllPopups()) dialog->Hide();
}

QUOITS_TYPE(DialogView, BaseView, CloseButton, Parent, StopTimeWhenShow, Anims, SoundIn)
    .Operation<&DialogView::Show>("Show")
    .Operation<&DialogView::Close>("Close");

void DialogView::Register() {
    BaseView::Register();
    if (CloseButton) Own(CloseButton->OnClick().Subscribe([this] { Close(); }));
}

void DialogView::Show() {
    Parent->CloseAll();
    Parent->OnShow();
    SetActive(true);
    RxAudioManager::Play(SoundIn);
    for (const Ref<BaseRxAnimator>& animator : Anims) animator->Animator_In();
    if (!StopTimeWhenShow) return;
    Time::SetScale(0);
    _holdsTime = true;
}

void DialogView::Close() {
    RxAudioManager::AudioClickButton();
    Parent->CloseAll();
}

void DialogView::Hide() {
    SetActive(false);
    // A dialog whose animator has yet to switch it on is not disabled by the above.
    OnHidden();
}

void DialogView::OnHidden() {
    // The flag is cleared as it is read, so a second call for the same showing leaves the time
    // scale alone.
    if (std::exchange(_holdsTime, false)) Time::SetScale(1);
}

}  // namespace quoits

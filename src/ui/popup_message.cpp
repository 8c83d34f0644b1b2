/*
 * Shows one toast at a time, playing its animation in and then out.
 */
#include "ui/popup_message.h"

#include "animation/rx_animator.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/label.h"

namespace quoits {

QUOITS_TYPE(PopupMessage, BaseView, RxAnimator, Text).Operation<&PopupMessage::ShowMessage>("ShowMessage");

void PopupMessage::ShowMessage(const std::string& message) {
    // Checked before the text is set, or a toast in view would change its words.
    if (RxAnimator->IsAnimating()) return;
    Text->text = message;
    Own(DisposableManager::AddToScreenChangeDisposable(RxAnimator->IO_AnimatorInThenOut().Subscribe()));
}

}  // namespace quoits

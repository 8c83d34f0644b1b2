#include "ui/popup_pack.h"

#include "animation/rx_animator.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/button.h"

namespace quoits {

QUOITS_TYPE(PopupPack, BaseView, Key, BtnClose);

Ref<PopupPack> PopupPack::Show() {
    SetActive(true);
    if (const Ref<RxAnimator> animator = GetComponent<RxAnimator>()) animator->Animator_In();
    return this;
}

}  // namespace quoits

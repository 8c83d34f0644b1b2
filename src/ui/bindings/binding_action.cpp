/*
 * Spreads an index or a flag through chained actions. An index goes to `others` before it is
 * shown, while a flag is applied first and then passed on. The stored index lets a later show
 * repeat the last state.
 */
#include "ui/bindings/binding_action.h"

#include "animation/command_relay.h"
#include "animation/rx_animator.h"
#include "engine/reflect/describe.h"

namespace quoits {

QUOITS_TYPE(BaseBindingAction, BaseView, ReloadOnEnable).Operation<&BaseBindingAction::OnShow>("OnShow");
QUOITS_TYPE(BaseIndexBindingAction, BaseBindingAction, others)
    .Operation<&BaseIndexBindingAction::OnChanged>("OnChanged");
QUOITS_TYPE(BaseToggleBindingAction, BaseView, reverse, others, animatorWhenOn)
    .Operation<&BaseToggleBindingAction::OnChanged>("OnChanged")
    .Operation<&BaseToggleBindingAction::LoadOfThis>("LoadOfThis");
QUOITS_TYPE(BaseProgressBindingAction, BaseView)
    .Operation<&BaseProgressBindingAction::OnChanged>("OnChanged");

void BaseBindingAction::OnEnable() {
    if (ReloadOnEnable) OnShow(false);
}

void BaseIndexBindingAction::OnShow(bool /*overwritten*/) {
    OnChanged(_index);
}

void BaseIndexBindingAction::OnChanged(int index) {
    const auto inChain = EnterChain(*this, _depth);
    _index = index;
    for (const Ref<BaseIndexBindingAction>& other : others) {
        if (other) {
            other->OnChanged(index);
        } else {
            LogError("Others null on{}", ObjectName());
        }
    }
    Show(index);
}

void BaseToggleBindingAction::OnChanged(bool isOn) {
    const auto inChain = EnterChain(*this, _depth);
    // With `reverse` set, an incoming true becomes false for this action and for its `others`; one
    // of those that also has `reverse` set turns it back to true.
    const bool effective = isOn != reverse;
    Trigger(effective);
    VarnExtensions::OnChangedAll(others, effective);
    if (!effective) return;
    for (const Ref<RxAnimator>& animator : animatorWhenOn) animator->Animator_In();
}

void BaseToggleBindingAction::LoadOfThis() {
    others = Object().GetComponents<BaseToggleBindingAction>();
    // The search finds this action too. Left in, it would make the chain lead back into itself.
    std::erase(others, Ref(this));
}

}  // namespace quoits

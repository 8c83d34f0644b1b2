/*
 * Passes published products and game actions on to the virtual handlers of the root that
 * registered, through subscriptions it hands to Own.
 */
#include "core/base_game_root.h"

#include "engine/reflect/describe.h"

namespace quoits {

QUOITS_TYPE(BaseGameRoot, BaseView);

void BaseGameRoot::Register() {
    BaseView::Register();
    baseGameRoot = this;
    Own(SubjectController::OnProductEvent->Subscribe([this](const Product& product) {
        // A product without a defined action never reaches the handler.
        if (product.Action() == ProductAction::Undefined) return;
        OnProductActionHandler(product.Action(), product.index, product.amount);
    }));
    Own(SubjectController::OnGameActionEvent->Subscribe(
        [this](GameActionEvent action) { OnGameActionEventHandler(action); }));
}

}  // namespace quoits

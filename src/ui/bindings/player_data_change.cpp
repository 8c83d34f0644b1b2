/*
 * Writes configured changes to integer properties of the player's stores, looking each property up
 * by store and member at the time of the write.
 */
#include "ui/bindings/player_data_change.h"

#include "data/player_data_controller.h"
#include "engine/reflect/describe.h"

namespace quoits {

QUOITS_TYPE(PlayerDataIndexChange, void, bindingFrom, propertyName, changeValue, add);
QUOITS_TYPE(PlayerDataIndexChangeScript, BaseView, Data, Others)
    .Operation<&PlayerDataIndexChangeScript::Execute>("Execute");

Ref<IntReactiveProperty> PlayerDataIndexChange::Property() const {
    return PlayerDataController::GetProperty(bindingFrom, propertyName.NumberIn(bindingFrom))
        .As<IntReactiveProperty>();
}

void PlayerDataIndexChange::Execute() const {
    if (const Ref<IntReactiveProperty> property = Property()) {
        property->Set(add ? property->Value() + changeValue : changeValue);
    }
}

void PlayerDataIndexChangeScript::Execute() const {
    Data.Execute();
    // Runs in list order on current values: if Data sets 5 and an entry adds 2 to the same
    // property, it ends at 7.
    for (const PlayerDataIndexChange& other : Others) other.Execute();
}

}  // namespace quoits

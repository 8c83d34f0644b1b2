#pragma once

#include <vector>

#include "core/view.h"
#include "engine/rx/reactive_property.h"
#include "ui/bindings/store_member.h"

namespace quoits {

/// A write to an integer of a store, as a button makes before it acts.
struct PlayerDataIndexChange {
    BindingFrom bindingFrom = BindingFrom::PlayerData;
    StoreMember propertyName;
    int changeValue = 0;
    /// Adds `changeValue` in place of setting it.
    bool add = false;

    /// Unset when the store has no such integer; `Execute` then changes nothing.
    Ref<IntReactiveProperty> Property() const;
    void Execute() const;

    /// Refuses a scene that names a member which its store lacks.
    void OnLoaded() const { propertyName.NumberIn(bindingFrom); }
};

class PlayerDataIndexChangeScript : public BaseView {
public:
    PlayerDataIndexChange Data;
    /// Made after `Data`.
    std::vector<PlayerDataIndexChange> Others;

    Ref<IntReactiveProperty> Property() const { return Data.Property(); }
    void Execute() const;
};

}  // namespace quoits

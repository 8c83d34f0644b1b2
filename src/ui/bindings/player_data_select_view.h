#pragma once

#include "engine/rx/reactive_property.h"
#include "ui/bindings/binding_action.h"

namespace quoits {

class Button;
class ISerializableDictionary;

/// Stands for one key of a dictionary of the player's, such as a thing that can be owned: it shows whether
/// the dictionary holds the key and whether that is the chosen one, and lets the player choose it.
class BasePlayerDataSelectView : public BaseView {
public:
    int Key = 0;
    int KeyIfDeselect = -1;
    ToggleActions ExistBindings;
    ToggleActions SelectedBindings;
    /// Both are optional.
    Ref<Button> SelectButton;
    Ref<Button> DeselectButton;

protected:
    void OnEnable() override;
    void OnKernelLoaded() override;

    virtual ISerializableDictionary& Source() const = 0;
    /// Holds the chosen key.
    virtual IntReactiveProperty& Current() const = 0;

private:
    bool Exists() const;
    void ShowExistence() const;
    void Choose(int key) const;
};

}  // namespace quoits

#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/callback.h"
#include "foundation/rect_layouts.h"
#include "ui/bindings/binding_action.h"

// Each of these works on its own object.

namespace quoits {

class ToggleBindingChangeToggle : public BaseToggleBindingAction {
protected:
    void Trigger(bool isOn) override;
};

/// Also enables the image and the renderer that it colours.
class ToggleBindingColorChange : public BaseToggleBindingAction {
public:
    Color colorOn;
    Color colorOff;

protected:
    void Trigger(bool isOn) override;
};

class ToggleBindingMaterialChange : public BaseToggleBindingAction {
public:
    Material dataOn;
    Material dataOff;

protected:
    void Trigger(bool isOn) override;
};

class ToggleBindingPosition : public BaseToggleBindingAction {
public:
    RectCopy rectCopyOn;
    RectCopy rectCopyOff;

    // Editing aids.
    void CopyAll();
    void CopyToOn();
    void CopyToOff();
    void ApplyOn() { Trigger(true); }
    void Off() { Trigger(false); }

protected:
    void Trigger(bool isOn) override;
};

class ToggleBindingSetActive : public BaseToggleBindingAction {
public:
    /// Starts moving in just before the object is switched on.
    Ref<RxAnimator> startOnEnable;

protected:
    void Trigger(bool isOn) override;
};

class ToggleBindingSetInteracable : public BaseToggleBindingAction {
protected:
    void Trigger(bool isOn) override;
};

class ToggleBindingSpriteChange : public BaseToggleBindingAction {
public:
    Sprite spriteOn;
    Sprite spriteOff;

protected:
    void Trigger(bool isOn) override;
};

/// Needs a styled label.
class ToggleBindingTextChange : public BaseToggleBindingAction {
public:
    std::string onText;
    std::string offText;

    // Editing aids: they put the text on the label.
    void CopyOn() { Trigger(true); }
    void CopyOff() { Trigger(false); }

protected:
    void Trigger(bool isOn) override;
};

class ToggleBindingTrigger : public BaseToggleBindingAction {
public:
    Callbacks actionWhenOn;
    Callbacks actionWhenOff;

protected:
    void Trigger(bool isOn) override;
};

}  // namespace quoits

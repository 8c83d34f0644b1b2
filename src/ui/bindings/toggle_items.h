#pragma once

#include "engine/base/ref.h"
#include "engine/render/sprite.h"

namespace quoits {

class Image;
class RectTransform;
class SceneObject;

/// One effect of a switch, as a record that a control lists in place of a toggle action on another object.
class ToggleItemBase {
public:
    bool Reverse = false;

    virtual ~ToggleItemBase() = default;
    virtual void Toggle(bool isOn) const { DoToggle(isOn != Reverse); }

protected:
    virtual void DoToggle(bool isOn) const = 0;
};

class ToggleItemActive final : public ToggleItemBase {
public:
    Ref<SceneObject> Target;

private:
    void DoToggle(bool isOn) const override;
};

class ToggleItemSpriteChange final : public ToggleItemBase {
public:
    Ref<Image> Target;
    Sprite SpriteOn;
    Sprite SpriteOff;

private:
    void DoToggle(bool isOn) const override;
};

class ToggleItemColorChange final : public ToggleItemBase {
public:
    Ref<Image> Target;
    Color ColorOn;
    Color ColorOff;

private:
    void DoToggle(bool isOn) const override;
};

class ToggleItemSizeChange final : public ToggleItemBase {
public:
    Ref<RectTransform> Target;
    /// Size deltas.
    Vec2 SizeOn;
    Vec2 SizeOff;

private:
    void DoToggle(bool isOn) const override;
};

}  // namespace quoits

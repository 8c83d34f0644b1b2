#pragma once

#include <vector>

#include "animation/command_relay.h"
#include "core/view.h"
#include "engine/render/sprite.h"

namespace quoits {

class RxFrameAnimationScript;
class SpriteRenderer;

/// A view with an on look and an off look.
class BaseBooleanActionScript : public BaseView {
public:
    /// They act first. A ring of them raises an error.
    std::vector<Ref<BaseBooleanActionScript>> Others;

    virtual void StartAction(bool value);
    virtual void Prepare() = 0;

private:
    CommandRelay _relay;
};

/// Plays the first frame list once: forwards for on, backwards for off.
class ActiveTriggerBooleanActionScript : public BaseBooleanActionScript {
public:
    Ref<RxFrameAnimationScript> AnimData;

    void StartAction(bool value) override;
    void Prepare() override {}
};

class ChangeSpriteBooleanActionScript : public BaseBooleanActionScript {
public:
    /// Only the others act.
    bool IgnoreThis = false;
    Ref<SpriteRenderer> Target;
    Sprite SpriteOn;
    Sprite SpriteOff;

    void StartAction(bool value) override;
    void Prepare() override {}
};

}  // namespace quoits

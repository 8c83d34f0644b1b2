/*
 * Turns a boolean into a look, either a frame list played forwards or backwards or one of two
 * sprites. Each override first calls the base, which passes the same value on to `Others`, and
 * then makes its own change.
 */
#include "animation/boolean_action_scripts.h"

#include "animation/frame_animation.h"
#include "engine/reflect/describe.h"
#include "engine/render/sprite_renderer.h"

namespace quoits {

QUOITS_TYPE(BaseBooleanActionScript, BaseView, Others)
    .Operation<&BaseBooleanActionScript::StartAction>("StartAction")
    .Operation<&BaseBooleanActionScript::Prepare>("Prepare");
QUOITS_TYPE(ActiveTriggerBooleanActionScript, BaseBooleanActionScript, AnimData);
QUOITS_TYPE(ChangeSpriteBooleanActionScript, BaseBooleanActionScript, IgnoreThis, Target, SpriteOn,
            SpriteOff);

void BaseBooleanActionScript::StartAction(bool value) {
    _relay.Tell(*this, [value](BaseBooleanActionScript& other) { other.StartAction(value); });
}

void ActiveTriggerBooleanActionScript::StartAction(bool value) {
    BaseBooleanActionScript::StartAction(value);
    if (value) {
        AnimData->PlayOnce(0);
    } else {
        AnimData->PlayReverseOnce(0);
    }
}

void ChangeSpriteBooleanActionScript::StartAction(bool value) {
    BaseBooleanActionScript::StartAction(value);
    // Tested after the relay, so a script that ignores itself still drives its others.
    if (!IgnoreThis) Target->sprite = value ? SpriteOn : SpriteOff;
}

}  // namespace quoits

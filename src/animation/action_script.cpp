/*
 * Registers `StartAction` and `Prepare` for reflection, so both can be reached by name.
 */
#include "animation/action_script.h"

#include "engine/reflect/describe.h"

namespace quoits {

QUOITS_TYPE(BaseActionScript, BaseView)
    .Operation<&BaseActionScript::StartAction>("StartAction")
    .Operation<&BaseActionScript::Prepare>("Prepare");

}  // namespace quoits

/*
 * Counts the clicks on a button and, once they pass a limit, starts the count again and activates
 * an object.
 */
#include "debug/custom_debug_button.h"

#include "engine/reflect/describe.h"
#include "engine/widgets/button.h"

namespace quoits {
namespace {

constexpr float kResetAfterSeconds = 15;

}  // namespace

QUOITS_TYPE(CustomDebugButton, Component, Condition, Debug, Enable)
    .Operation<&CustomDebugButton::ResetCounter>("ResetCounter");

void CustomDebugButton::OnFirstFrame() {
    InvokeAfter("ResetCounter", kResetAfterSeconds);
    Own(RequireComponent<Button>().OnClick().Subscribe([this] { CountClick(); }));
}

void CustomDebugButton::CountClick() {
    // With a `Condition` of 10, ten clicks stop here and the eleventh goes on.
    if (++count <= Condition) return;
    ResetCounter();
    if (Debug != CustomDebug::Add100DiceToHole) throw ArgumentOutOfRangeError("Debug");
    if (Enable) Enable->SetActive(true);
}

}  // namespace quoits

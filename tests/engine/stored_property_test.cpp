/*
 * Checks that a property with a key writes its starting value to the stored settings at once and
 * saves later changes without waiting for an orderly exit.
 */
#include "engine/ports/stored_settings.h"
#include "engine/rx/reactive_property.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using StoredPropertyTest = EngineTest;

TEST_F(StoredPropertyTest, ItsValueIsStoredFromTheStartAndOutlivesTheProcess) {
    IntReactiveProperty step(1, "step");
    EXPECT_EQ(StoredSettings::GetInt("step"), 1);
    EXPECT_TRUE(step.BoolValue());

    step.Set(2);
    // True stands for exactly 1, not for any nonzero value.
    EXPECT_FALSE(step.BoolValue());
    RestartAfterKill();
    // The stored 2 wins over the starting value 1.
    EXPECT_EQ(IntReactiveProperty(1, "step").Value(), 2);
}

}  // namespace
}  // namespace quoits

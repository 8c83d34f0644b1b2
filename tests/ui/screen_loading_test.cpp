/*
 * Reads a loading label at each interval of 0.2 s to check the order of its steps and its restart.
 */
#include "ui/screen_loading.h"

#include "engine/widgets/label.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using ScreenLoadingTest = EngineTest;

TEST_F(ScreenLoadingTest, CountsItsStepsRestsAtZeroAndStartsOverWhenShownAgain) {
    LoadScene(R"([{"name": "Loading", "active": false, "rect": {}, "components": {
        "ScreenLoading": {"StepBindings": [".", ".", "."], "LoadingInterval": 0.2},
        "Label": {}, "IndexBindingTextChange": {}}}])");
    const auto show = [&](int ticks) {
        Get<ScreenLoading>("Loading").ResetState();
        std::string steps = Get<Label>("Loading").text;
        for (int tick = 0; tick < ticks; ++tick) {
            Wait(0.2);
            steps += Get<Label>("Loading").text;
        }
        Object("Loading").SetActive(false);
        return steps;
    };
    // The first character is read before a tick, so 9 ticks give 10. Zero shows for two readings
    // between rounds.
    EXPECT_EQ(show(9), "0123001230");
    // The first showing stopped on the first of two zeros; going on from there would give "001".
    EXPECT_EQ(show(2), "012");
}

}  // namespace
}  // namespace quoits

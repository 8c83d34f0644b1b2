/*
 * Runs lists of timed values and records each progress callback as a line of text, so that order,
 * values and progress can be compared at once.
 */
#include "animation/timed_values.h"

#include "engine/scene/scene_file.h"
#include "game_support/animation_test.h"

namespace quoits {
namespace {

class TimedValuesTest : public AnimationTest {
protected:
    Subscription Start(const RxTimerFloatDescriptor& descriptor) {
        return RxTimerExtensions::StartRx(
            descriptor,
            [this](const RxTimerFloat& previous, const RxTimerFloat& next, int index, float progress) {
                calls.push_back(
                    fmt::format("{}: {} to {} at {:.1f}", index, previous.Value, next.Value, progress));
            });
    }

    std::vector<std::string> calls;
};

TEST_F(TimedValuesTest, ReportsEachSegmentFrameByFrame) {
    AddAsset("Line.json", R"({"StartValue": 1, "Timers": [
        {"Value": 2, "Duration": 0.04}, {"Value": 3}, {"Value": 4, "Duration": 0.025}]})");
    Frames();
    const Subscription play = Start(*LoadSettings<RxTimerFloatDescriptor>("Line"));
    Frames(5);
    // The progress fits frames of 0.02 s: 0.02 / 0.04 is 0.5 and 0.02 / 0.025 is 0.8, then 1.6, so
    // an overshoot is reported unclamped. The segment without a duration takes a single call, at
    // 1.0.
    EXPECT_THAT(calls, testing::ElementsAre("0: 1 to 2 at 1.0", "0: 1 to 2 at 0.5", "0: 1 to 2 at 1.0",
                                            "1: 2 to 3 at 1.0", "2: 3 to 4 at 0.8", "2: 3 to 4 at 1.6"));
    EXPECT_TRUE(play.IsDisposed());
}

TEST_F(TimedValuesTest, DisposingStopsTheCallsAndAnEmptyListIsAnError) {
    Start({.StartValue = 0, .Timers = {{{1}, 10}}}).Dispose();
    // Drops what came before the disposal, so only later calls can fail the check.
    calls.clear();
    Frames(5);
    Start({});
    EXPECT_THAT(calls, testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace quoits

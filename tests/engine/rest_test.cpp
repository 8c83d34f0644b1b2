/*
 * Checks how long the engine says it may sleep before its next frame is due. `SecondsStill` gives
 * 0 while something needs every frame, the time left while something waits, and infinity when
 * nothing is under way. Most tests start some work, run a frame so that it takes hold, and compare
 * the remaining time, less the frames already run. `Sleep` plays the part of the platform's loop
 * with a clock that the test moves.
 */
#include <cmath>
#include <limits>

#include "engine/reflect/describe.h"
#include "engine/rx/routine.h"
#include "engine/rx/streams.h"
#include "engine/rx/time.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using testing::ElementsAre;

constexpr double kForever = std::numeric_limits<double>::infinity();
// The time of one ordinary frame. Timers due this close together are served by one wake, and it is
// the step of the frame after a sleep.
constexpr double kFrameCap = 1.0 / 60;

/// Turns for as long as it is told to.
class Spinner : public Component {
public:
    bool spinning = false;
    int turns = 0;

private:
    void OnFrame() override { turns += spinning ? 1 : 0; }
    // Asked for anew whenever the remaining time is read, so setting `spinning` counts at once,
    // without a frame in between.
    bool WantsFrames() const override { return spinning; }
};

QUOITS_TYPE(Spinner, Component, spinning);

/// Has no frame step of its own.
class Plaque : public Component {};

QUOITS_TYPE(Plaque, Component);

class RestTest : public EngineTest {
protected:
    double Still() { return TheEngine().SecondsStill(); }

    /// Sleeps as the desktop's loop does, for as long as the engine allows, and runs the frame after it.
    void Sleep() {
        TheClock().Advance(Still());
        // Has to come after the clock has moved and before the frame: it marks the time that
        // passed as sleep. Without it, the frame would take the gap for a hitch and cut it short.
        // `Still` must be finite here.
        TheEngine().Slept();
        TheEngine().Frame();
    }

    static Routine WaitSeconds(double seconds) { co_await Seconds{seconds}; }
    static Routine WaitRealSeconds(double seconds) { co_await RealSeconds{seconds}; }
    static Routine WaitFrames() {
        for (;;) co_await NextFrame{};
    }
};

TEST_F(RestTest, OnlyWhatIsUnderWayKeepsFramesComing) {
    Frames();
    EXPECT_EQ(Still(), kForever);

    struct Case {
        const char* what;
        std::function<Subscription()> start;
        double still;
    };
    const std::vector<Case> cases = {
        {"a timer", [] { return Streams::Timer(2.5).Subscribe(); }, 2.5},
        {"an interval", [] { return Streams::Interval(0.75).Subscribe(); }, 0.75},
        {"a routine's wait", [] { return StartRoutine(WaitSeconds(1.5)); }, 1.5},
        {"a routine's wait in real time", [] { return StartRoutine(WaitRealSeconds(0.5)); }, 0.5},
        {"a routine from frame to frame", [] { return StartRoutine(WaitFrames()); }, 0},
        {"a stream of every frame", [] { return Streams::EveryFrame().Subscribe(); }, 0},
        {"a stream of every tick", [] { return Streams::EveryTick().Subscribe(); }, 0},
        {"a stream of the ticks that come anyway", [] { return Streams::EveryWakingTick().Subscribe(); },
         kForever},
        {"a stream of input", [] { return Streams::WhileInput().Subscribe(); }, kForever},
    };
    for (const Case& each : cases) {
        Subscription subscription = each.start();
        Frames();
        // The frame just run has used up part of the wait: a timer of 2.5 has 2.5 -
        // `kFrameSeconds` left. What needs every frame is held at 0, and infinity stays infinity.
        const double expected = std::max(each.still - kFrameSeconds, 0.0);
        // Infinity less infinity is no number, so a comparison by distance would fail.
        if (std::isinf(expected)) {
            EXPECT_EQ(Still(), expected) << each.what;
        } else {
            EXPECT_NEAR(Still(), expected, 1e-6) << each.what;
        }
        subscription.Dispose();
        // No frame runs after the disposal, so it has to take effect at once.
        EXPECT_EQ(Still(), kForever) << each.what;
    }
}

TEST_F(RestTest, InputATweenOrAComponentThatWantsFramesKeepThemComing) {
    LoadScene(R"([{"name": "Wheel", "components": {"Spinner": {}, "Plaque": {}}}])");
    // The first frame of each component has yet to come.
    EXPECT_EQ(Still(), 0);
    Frames();
    EXPECT_EQ(Still(), kForever);

    Spinner& spinner = Get<Spinner>("Wheel");
    spinner.spinning = true;
    EXPECT_EQ(Still(), 0);
    Frames(2);
    EXPECT_EQ(spinner.turns, 2);
    spinner.spinning = false;
    EXPECT_EQ(Still(), kForever);

    // Listening for input asks for no frames by itself; a held button or a queued key does.
    const Subscription input = Streams::WhileInput().Subscribe();
    PressAt({10, 10});
    EXPECT_EQ(Still(), 0) << "while the button is held";
    ReleaseAt({10, 10});
    EXPECT_EQ(Still(), kForever);
    Use<Input>().QueueKey("A");
    EXPECT_EQ(Still(), 0) << "while input is queued";
    Frames();

    float value = 0;
    Tweens::Field(spinner, value, 1.0F, 0.5F);
    EXPECT_EQ(Still(), 0);
    // Longer than the tween's half second, so it has ended and no longer keeps frames coming.
    Wait(0.6);
    EXPECT_EQ(value, 1.0F);
    EXPECT_EQ(Still(), kForever);
}

TEST_F(RestTest, TimersThatFallWithinAFrameShareOneWake) {
    std::vector<int> fired;
    const auto timer = [&](double seconds, int name) {
        return Streams::Timer(seconds).Subscribe([&fired, name] { fired.push_back(name); });
    };
    const Subscription first = timer(1, 1);
    // Half a frame after the first timer. The third is far enough away to need a wake of its own.
    const Subscription close = timer(1 + kFrameCap / 2, 2);
    const Subscription later = timer(1.5, 3);
    Frames();

    // The sleep lasts until the second timer, not the first, so that one frame fires both, in
    // order of time.
    EXPECT_NEAR(Still(), 1 + kFrameCap / 2 - kFrameSeconds, 1e-6);
    Sleep();
    EXPECT_THAT(fired, ElementsAre(1, 2));
    // The wake came at 1 + 1/120 seconds, so about 0.492 remain until 1.5.
    EXPECT_NEAR(Still(), 0.5 - kFrameCap / 2, 1e-6);
    Sleep();
    EXPECT_THAT(fired, ElementsAre(1, 2, 3));
    EXPECT_EQ(Still(), kForever);
}

/// A sleep passes as game time whole, where a hitch of the same length would be cut to the longest step, and
/// the frame after it steps as an ordinary frame does.
TEST_F(RestTest, ASleepPassesAsGameTimeAndTheFrameAfterItIsAnOrdinaryOne) {
    double firedAt = 0;
    const Subscription timer = Streams::Timer(5).Subscribe([&] { firedAt = Time::Now(); });
    Frames();
    const double before = Time::Now();

    Sleep();
    EXPECT_NEAR(firedAt, 5, 1e-3);
    EXPECT_NEAR(Time::Now() - before, 5 - kFrameSeconds, 1e-3);
    // The game clock took in the whole sleep, yet the step that movement sees is just 1/60.
    EXPECT_NEAR(Time::Delta(), kFrameCap, 1e-6);

    // The same gap without `Slept`: the step is cut to a third of a second.
    TheClock().Advance(5);
    TheEngine().Frame();
    EXPECT_NEAR(Time::Delta(), 1.0 / 3, 1e-6) << "a hitch";
}

TEST_F(RestTest, WhilePausedOnlyRealTimeWakes) {
    const Subscription game = Streams::Timer(1).Subscribe();
    const Subscription real = StartRoutine(WaitRealSeconds(3));
    Frames();
    // Both clocks run, so the game timer is the nearer one.
    EXPECT_NEAR(Still(), 1 - kFrameSeconds, 1e-6);

    SetInForeground(false);
    Frames();
    // In the background game time stands still and its timer no longer counts, which leaves the
    // real wait of 3 seconds, less the two frames run.
    EXPECT_NEAR(Still(), 3 - 2 * kFrameSeconds, 1e-6);

    // Set before the return to the foreground, so game time goes straight from one kind of
    // standstill to the other.
    Time::SetScale(0);
    SetInForeground(true);
    Frames();
    EXPECT_NEAR(Still(), 3 - 3 * kFrameSeconds, 1e-6) << "at a time scale of 0";
}

}  // namespace
}  // namespace quoits

/*
 * Runs the game frame by frame and works out how long it can stay still between frames. Frame
 * advances time, polls the ports, routes input and steps game code, then lays out and draws; while
 * paused, it leaves out the game steps. SecondsStill goes by the timers' due times once nothing is
 * moving. Changes to the window's state pass through Announce, which turns them into focus and
 * pause events.
 */
#include "engine/engine.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/static.h"
#include "engine/ports/audio.h"
#include "engine/ports/clock.h"
#include "engine/render/drawable.h"
#include "engine/rx/scheduler.h"
#include "engine/rx/time.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/widgets/widgets.h"

namespace quoits {
namespace {

// Goes stale with its engine, which lets another be made afterwards.
Ref<Engine> current;

}  // namespace

Engine::Engine(Ports& ports) : _ports(ports), _lastFrame(Use<Clock>().Monotonic()) {
    if (current) throw Error("an engine is running already");
    current = this;
}

Engine::~Engine() {
    // The scenes go first, while the ports and statics that their destructors may use still exist.
    Scenes::DestroyAll();
    _ports.Reset();
    ResetStatics();
}

Engine& Engine::Current() {
    return *current;
}

void Engine::Frame() {
    const double now = Use<Clock>().Monotonic();
    double elapsed = now - std::exchange(_lastFrame, now);
    // Read once, so the steps of this frame agree even if a pause arrives midway.
    const bool playing = !_paused;
    if (std::exchange(_slept, false)) {
        // After a sleep, all but one frame's worth of time passes as still: at a cap of 50, 2
        // seconds split into 1.98 still and a frame of 0.02.
        const double still = std::max(elapsed - 1.0 / Time::FrameRateCap(), 0.0);
        if (playing) {
            Time::PassStill(still);
        } else {
            Time::PassPaused(still);
        }
        elapsed -= still;
    }
    if (playing) {
        Time::BeginFrame(elapsed);
    } else {
        Time::PassPaused(elapsed);
    }

    _ports.Poll();
    Widgets::RoutePointer();
    Scheduler::Run(Scheduler::Pass::Tick);
    if (playing) {
        LifeCycle::StepFrame();
        Scheduler::Run(Scheduler::Pass::Frame);
        Tweens::Step();
    }
    Widgets::LayOut(static_cast<float>(elapsed));
    Drawing::Present(IsStepping());
    if (playing) Scheduler::Run(Scheduler::Pass::EndOfFrame);
    LifeCycle::EndFrame();
}

bool Engine::IsStepping() const {
    if (!Widgets::IsSettled()) return true;
    if (!_paused && (Tweens::IsAnyRunning() || LifeCycle::WantsFrame())) return true;
    return SecondsToFirstDue() <= 0;
}

double Engine::SecondsToFirstDue() const {
    double first = Scheduler::Due::kNever;
    Scheduler::ForEachDue([&](const Scheduler::Due& due) { first = std::min(first, SecondsTo(due)); });
    return first;
}

double Engine::SecondsTo(const Scheduler::Due& due) const {
    // Game time stands still while paused or at a scale of 0.
    const bool gameTimePasses = !_paused && Time::Scale() > 0;
    const double real = due.realTime - Time::Real();
    // Game time is converted to real seconds: 4 game seconds at a scale of 2 are 2 real ones, and
    // the earlier of both limits wins.
    return gameTimePasses ? std::min(real, (due.gameTime - Time::Now()) / Time::Scale()) : real;
}

double Engine::SecondsStill() const {
    if (_ports.IsAnyBusy() || !Drawing::IsSettled() || IsStepping()) return 0;
    const double first = SecondsToFirstDue();
    // Timers due within one frame of the first share its wake-up. At a cap of 50, dues in 1.00,
    // 1.01 and 1.50 seconds give 1.01.
    const double shared = first + 1.0 / Time::FrameRateCap();
    double wake = first;
    Scheduler::ForEachDue([&](const Scheduler::Due& due) {
        if (const double seconds = SecondsTo(due); seconds <= shared) wake = std::max(wake, seconds);
    });
    return wake;
}

void Engine::SetWindowFocused(bool focused) {
    _windowFocused = focused;
    if (!focused) Widgets::CancelPress();
    Announce();
}

void Engine::SetMinimised(bool minimised) {
    _minimised = minimised;
    Announce();
}

void Engine::SetCovered(bool covered) {
    _covered = covered;
    Announce();
}

void Engine::Quit() {
    LifeCycle::Quit();
    // Comes after the components have heard of the quit, so what they hand to the ports then is
    // included.
    _ports.Flush();
}

/// Focus is lost before the pause and regained after it, as on a phone. A component may cover the game
/// again as it hears of one change; that is announced after everybody has heard the first.
void Engine::Announce() {
    // A call made during an announcement only leaves its flag changed; the loop of the outer call
    // picks that up.
    if (std::exchange(_announcing, true)) return;
    for (;;) {
        const bool paused = _minimised || _covered;
        const bool focused = _windowFocused && !paused;
        // On the way into a pause _paused is still false, so focus goes first; on the way out it
        // blocks this branch until the pause is lifted.
        if (_focused != focused && !_paused) {
            _focused = focused;
            if (!focused) Widgets::CancelPress();
            LifeCycle::Focus(focused);
        } else if (_paused != paused) {
            _paused = paused;
            if (auto* audio = FindPort<Audio>()) audio->SetPaused(paused);
            LifeCycle::Pause(paused);
            if (paused) _ports.Flush();
        } else {
            break;
        }
    }
    _announcing = false;
}

}  // namespace quoits

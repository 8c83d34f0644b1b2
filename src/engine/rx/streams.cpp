/*
 * Builds streams of counted values on top of the scheduler, and joins streams into one.
 * Subscribing adds a step tied to the observer's handle, so disposing the subscription also ends
 * the step. Each step picks the pass it reacts to, while its due function tells the main loop how
 * long it may sleep.
 */
#include "engine/rx/streams.h"

#include <algorithm>
#include <memory>

#include "engine/ports/input.h"
#include "engine/rx/scheduler.h"
#include "engine/rx/time.h"

namespace quoits::Streams {

using Scheduler::Pass;

Observable<std::int64_t> Timer(double seconds) {
    return Interval(seconds).First();
}

Observable<std::int64_t> Interval(double seconds) {
    return Observable<std::int64_t>([seconds](const Observer<std::int64_t>& observer) {
        struct State {
            std::int64_t start = Time::Frame();
            double due;
            std::int64_t count = 0;
        };
        // Shared, because the step moves the due time and the due function must see the new one.
        const auto state = std::make_shared<State>(State{.due = Time::Now() + seconds});
        auto step = [observer, seconds, state](Pass pass) {
            if (pass != Pass::Frame || Time::Frame() == state->start ||
                !Time::Reached(Time::Now(), state->due))
                return;
            // Counting from the old due time keeps the rhythm: every 0.5 s, due at 10.0 and fired
            // at 10.02, the next is 10.5. After a gap, say fired at 11.2, it is 11.2, so missed
            // firings are not made up in a burst. With 0 seconds it is already due in the next
            // frame, even at time scale zero.
            state->due = std::max(state->due + seconds, Time::Now());
            observer.OnNext(state->count++);
        };
        Scheduler::Add(observer.Handle(), step, [state] { return Scheduler::Due{.gameTime = state->due}; });
    });
}

Observable<std::int64_t> EveryFrame() {
    return Interval(0);
}

namespace {

// An empty `due` makes the scheduler assume work in every frame, which keeps the main loop awake.
Observable<std::int64_t> Ticks(std::function<Scheduler::Due()> due) {
    return Observable<std::int64_t>([due = std::move(due)](const Observer<std::int64_t>& observer) {
        Scheduler::Add(
            observer.Handle(),
            [observer, count = std::int64_t{0}](Pass pass) mutable {
                if (pass == Pass::Tick) observer.OnNext(count++);
            },
            due);
    });
}

}  // namespace

Observable<std::int64_t> EveryTick() {
    return Ticks({});
}

Observable<std::int64_t> EveryWakingTick() {
    return Ticks(Scheduler::Due::Never);
}

Observable<std::int64_t> WhileInput() {
    return Observable<std::int64_t>([](const Observer<std::int64_t>& observer) {
        auto step = [observer, start = Time::Frame(), count = std::int64_t{0}](Pass pass) mutable {
            if (pass == Pass::Frame && Time::Frame() != start && Use<Input>().HasNews())
                observer.OnNext(count++);
        };
        // A held button may bring no news, so it has to ask for the next frame itself.
        Scheduler::Add(observer.Handle(), step, [] {
            return Use<Input>().IsAnyHeld() ? Scheduler::Due::NextFrame() : Scheduler::Due::Never();
        });
    });
}

Observable<Unit> WhenAll(std::vector<Observable<Unit>> streams) {
    // With no stream, no completion would ever bring the count to zero.
    if (streams.empty()) return Return();
    return Observable<Unit>([streams = std::move(streams)](const Observer<Unit>& out) {
        // Starts at the full number before any stream is subscribed. Of two streams, one that
        // completes during its subscription takes it from 2 to 1, so the result cannot finish
        // early.
        const auto running = std::make_shared<std::size_t>(streams.size());
        const Action onCompleted = [out, running] {
            if (--*running == 0) out.Finish({});
        };
        for (const Observable<Unit>& stream : streams) {
            stream.Feed(
                out, [](Unit) {}, onCompleted);
        }
    });
}

}  // namespace quoits::Streams

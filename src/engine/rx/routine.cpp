/*
 * Runs coroutines over many frames. Each `co_await` passes through a promise function that records
 * what the routine waits for; a `RoutineRun` then resumes the innermost frame once that wait is
 * over. `Start` runs the first stretch at once and leaves the rest to the scheduler, which calls
 * `Step` and asks `Due` when the next step is needed. The end of the outermost routine, or its
 * error, goes to the observer.
 */
#include "engine/rx/routine.h"

#include <algorithm>

#include "engine/base/activity.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/rx/scheduler.h"
#include "engine/rx/time.h"

namespace quoits {

using Scheduler::Pass;
using Promise = Routine::promise_type;

Promise::Pause Promise::await_transform(NextFrame) {
    return Await(Wait::Frame);
}

Promise::Pause Promise::await_transform(EndOfFrame) {
    return Await(Wait::EndOfFrame);
}

Promise::Pause Promise::await_transform(Seconds seconds) {
    return Await(Wait::GameTime, Time::Now() + seconds.value);
}

Promise::Pause Promise::await_transform(RealSeconds seconds) {
    // Zero or less does not wait at all, whereas `Seconds` of zero still lasts until another
    // frame.
    return Await(seconds.value > 0 ? Wait::RealTime : Wait::Nothing, Time::Real() + seconds.value);
}

Promise::Pause Promise::await_transform(Routine& routine) {
    if (!routine._frame) throw ArgumentError("a routine that was moved away was awaited");
    _inner = routine._frame;
    return Await(routine._frame.done() ? Wait::Nothing : Wait::Routine);
}

Promise::Pause Promise::Await(Wait wait, double due) {
    _wait = wait;
    // `IsDue` compares this, so that a wait for time or the next frame cannot end in the frame in
    // which it began.
    _waitingSinceFrame = Time::Frame();
    _due = due;
    return {this};
}

Promise::Pause Promise::Await(const Observable<Unit>& stream) {
    // Values are dropped, as only the stream's end counts. An error is kept in `_error` instead of
    // being raised inside the stream.
    _stream = stream.Subscribe([] {}, [this](const std::exception_ptr& error) { _error = error; });
    // A stream that ended while being subscribed to has already closed its subscription.
    return Await(_stream.IsDisposed() ? Wait::Nothing : Wait::Stream);
}

/// One run of a routine, with the routines it awaits. Frames are resumed from a loop, never from each
/// other, so the depth of the call stack does not depend on how many routines have run.
class RoutineRun {
public:
    static void Start(Routine routine, const Observer<Unit>& observer) {
        if (!routine._frame) throw ArgumentError("a routine that was moved away was started");
        const auto run = std::make_shared<RoutineRun>(std::move(routine), observer);
        Guard([&] { run->Step(Pass::Frame); });
        // A routine that finished in its first stretch never reaches the scheduler. Otherwise the
        // two functions share the run and keep its frames alive.
        if (!observer.IsClosed()) {
            Scheduler::Add(
                observer.Handle(), [run](Pass pass) { run->Step(pass); }, [run] { return run->Due(); });
        }
    }

    RoutineRun(Routine routine, Observer<Unit> observer)
        : _routine(std::move(routine)), _observer(std::move(observer)) {}

private:
    using Frame = Routine::Frame;
    using Wait = Promise::Wait;

    static constexpr int kMostResumesInOneStep = 100'000;

    void Step(Pass pass) {
        for (int resumes = 0; !_observer.IsClosed(); ++resumes) {
            const Frame frame = Innermost();
            // An owner is gone: the run stops silently, with neither an error nor a completion.
            if (!frame) return _observer.Handle().Dispose();
            // Only the outermost frame can be done here, since `Innermost` hands a finished inner
            // one over to the frame awaiting it.
            if (frame.done()) return End(frame.promise()._error);
            // A wait that began in this very step is not over, even when its pass is the current one.
            if (frame.promise()._wait != Wait::Nothing && (resumes > 0 || !IsDue(frame.promise(), pass)))
                return;
            // Counts the resumes of all frames in this step, so a long chain of awaited routines
            // that never wait adds up too.
            if (resumes == kMostResumesInOneStep) {
                return End(std::make_exception_ptr(Error("a routine loops without ever waiting")));
            }
            Activity::Note();
            frame.resume();
        }
    }

    Scheduler::Due Due() const {
        using Scheduler::Due;
        const Frame frame = Innermost();
        // Asks for a step even when an owner is gone, so that `Step` can dispose of the run.
        if (!frame || frame.done()) return Due::NextFrame();
        const Promise& promise = frame.promise();
        switch (promise._wait) {
            case Wait::GameTime: return {.gameTime = promise._due};
            case Wait::RealTime: return {.realTime = promise._due};
            // The stream's own steps tell when it may end.
            case Wait::Stream: return promise._stream.IsDisposed() ? Due::NextFrame() : Due::Never();
            default: return Due::NextFrame();
        }
    }

    /// The frame whose turn it is; none when the owner of any frame on the way is gone.
    Frame Innermost() const {
        // Walks from the outermost frame inwards, checking owners at each level, so losing an
        // outer owner also stops the routines awaited inside.
        for (Frame frame = _routine._frame;; frame = frame.promise()._inner) {
            Promise& promise = frame.promise();
            if (!std::ranges::all_of(promise._owners, [](auto owner) { return bool(owner); })) return {};
            if (frame.done() || promise._wait != Wait::Routine) return frame;
            if (promise._inner.done()) {
                // Clearing the wait lets `Step` resume the awaiting frame in the same step, with
                // the inner routine's error recorded in its promise.
                promise._error = promise._inner.promise()._error;
                promise._wait = Wait::Nothing;
                return frame;
            }
        }
    }

    // The order of the tests matters. An end-of-frame wait may end in the frame where it began,
    // and so may a stream, on a later step; the others need a new frame. `Seconds` of zero awaited
    // in frame 10 is thus over in frame 11 at the earliest.
    static bool IsDue(const Promise& promise, Pass pass) {
        if (promise._wait == Wait::EndOfFrame) return pass == Pass::EndOfFrame;
        if (pass != Pass::Frame) return false;
        if (promise._wait == Wait::Stream) return promise._stream.IsDisposed();
        if (Time::Frame() == promise._waitingSinceFrame) return false;
        if (promise._wait == Wait::GameTime) return Time::Reached(Time::Now(), promise._due);
        return promise._wait != Wait::RealTime || Time::Reached(Time::Real(), promise._due);
    }

    void End(const std::exception_ptr& error) const {
        if (error) {
            _observer.OnError(error);
        } else {
            _observer.Finish({});
        }
    }

    Routine _routine;
    Observer<Unit> _observer;
};

Subscription StartRoutine(Routine routine) {
    // Without an error handler, `OnError` raises the routine's error again out of `Step`.
    const Observer<Unit> observer([](Unit) {}, {}, {});
    RoutineRun::Start(std::move(routine), observer);
    return observer.Handle();
}

Observable<Unit> Streams::FromRoutine(std::function<Routine()> make) {
    // Each subscription calls `make`, and so runs a routine of its own.
    return Observable<Unit>(
        [make = std::move(make)](const Observer<Unit>& observer) { RoutineRun::Start(make(), observer); });
}

Observable<Unit> Streams::FromRoutine(Ref<const Referent> owner, std::function<Routine()> make) {
    return Observable<Unit>([owner, run = FromRoutine(std::move(make))](const Observer<Unit>& observer) {
        // The owner is looked at on each subscription; when it is gone, the subscriber hears
        // nothing, not even a completion.
        if (owner) run.Attach(observer);
    });
}

}  // namespace quoits

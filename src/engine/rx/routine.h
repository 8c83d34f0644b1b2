#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/ref.h"
#include "engine/rx/observable.h"

namespace quoits {

struct NextFrame {};
/// After this frame has been drawn; when that moment has come already, after the next.
struct EndOfFrame {};
/// Game time, and at least until the next frame.
struct Seconds {
    double value;
};
/// Real time, whatever the time scale. Zero or less does not wait at all.
struct RealSeconds {
    double value;
};

/// A function that runs over several frames. Calling it runs nothing; `StartRoutine` or
/// `Streams::FromRoutine` do.
///
///     Routine Door::Open() {
///         co_await Seconds{0.5};
///         Routine swing = Swing(90);                 // Another routine, or a stream, gets a name first,
///         co_await swing;                            // and is awaited in a statement of its own.
///     }
///
/// A routine is tied to `*this` and to each `Referent` that it takes by reference: it ends, silently, once
/// one of them is destroyed. It must take everything else by value, and must not be a lambda that captures.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class RoutineRun;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

class Routine::promise_type {
public:
    /// The compiler passes the routine's own arguments, `*this` first.
    template <class... Args>
    explicit promise_type(Args&... args) {
        (TieTo(args), ...);
    }
    promise_type(const promise_type&) = delete;
    ~promise_type() { _stream.Dispose(); }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _error = std::current_exception(); }

    /// Every wait hands control back to the run; an error of the thing awaited is raised on return.
    struct Pause {
        promise_type* promise;

        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {
            if (promise->_error) std::rethrow_exception(std::exchange(promise->_error, {}));
        }
    };

    Pause await_transform(NextFrame);
    Pause await_transform(EndOfFrame);
    Pause await_transform(Seconds seconds);
    Pause await_transform(RealSeconds seconds);
    /// Runs `routine` to its end; its first step follows at once.
    Pause await_transform(Routine& routine);
    /// Subscribes, and goes on when the stream has ended.
    template <class T>
    Pause await_transform(const Observable<T>& stream) {
        return Await(stream.AsUnit());
    }

    /// g++ 12 frees some temporaries of an await expression twice. Name the thing, then await the name.
    template <class Temporary>
    requires std::is_class_v<Temporary> &&
        (!std::is_trivially_copyable_v<Temporary>)void await_transform(Temporary&&) = delete;

private:
    friend class RoutineRun;
    enum class Wait { Nothing, Frame, EndOfFrame, GameTime, RealTime, Routine, Stream };

    template <class Arg>
    void TieTo(Arg& arg) {
        if constexpr (std::is_convertible_v<Arg*, const Referent*>) _owners.emplace_back(&arg);
    }

    Pause Await(Wait wait, double due = 0);
    Pause Await(const Observable<Unit>& stream);

    std::vector<Ref<const Referent>> _owners;
    Wait _wait = Wait::Nothing;
    std::int64_t _waitingSinceFrame = 0;
    double _due = 0;
    Frame _inner;
    Subscription _stream;
    std::exception_ptr _error;
};

/// Runs the first step at once, and the rest as their waits end, whether or not any object stays switched
/// on. Disposing the handle stops it before its next step. An error ends the routine and is logged.
Subscription StartRoutine(Routine routine);

namespace Streams {

/// Each subscription runs a routine from `make`; the stream gives one value and completes when that ends.
/// An error in the routine is the stream's error, and is logged if the subscriber has no handler for it.
Observable<Unit> FromRoutine(std::function<Routine()> make);

/// The same for a `make` that uses `owner`: once that is destroyed, a subscription does nothing.
Observable<Unit> FromRoutine(Ref<const Referent> owner, std::function<Routine()> make);

}  // namespace Streams

}  // namespace quoits

#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/rx/subscription.h"

namespace quoits {

/// The value of a stream that only says "now".
struct Unit {
    bool operator==(const Unit&) const = default;
};

using ErrorHandler = std::function<void(std::exception_ptr)>;

namespace detail {

/// Calls `function` with `value`, or without it when the function takes nothing.
template <class Function, class T>
decltype(auto) CallWith(Function& function, const T& value) {
    if constexpr (std::is_invocable_v<Function&>) {
        return function();
    } else {
        return function(value);
    }
}

}  // namespace detail

/// The receiving end of one subscription, as its source sees it. The subscription lives for as long as
/// the source keeps a copy of this.
template <class T>
class Observer {
public:
    // NOLINTNEXTLINE(performance-unnecessary-value-param): they are moved, which the check cannot see here.
    Observer(std::function<void(const T&)> onNext, ErrorHandler onError, Action onCompleted)
        : _state(std::make_shared<State>()) {
        _state->onNext = std::move(onNext);
        _state->onError = std::move(onError);
        _state->onCompleted = std::move(onCompleted);
    }

    void OnNext(const T& value) const {
        if (!IsClosed()) _state->onNext(value);
    }

    /// Without an error handler the error is raised here.
    void OnError(const std::exception_ptr& error) const {
        if (IsClosed()) return;
        _state->Close();
        if (!_state->onError) std::rethrow_exception(error);
        _state->onError(error);
    }

    void OnCompleted() const {
        if (IsClosed()) return;
        _state->Close();
        if (_state->onCompleted) _state->onCompleted();
    }

    /// Delivers a last value and completes, even when the subscriber raises an error on that value.
    void Finish(const T& value) const {
        try {
            OnNext(value);
        } catch (...) {
            _state->Close();
            throw;
        }
        OnCompleted();
    }

    bool IsClosed() const { return _state->IsClosed(); }
    Subscription Handle() const { return Subscription(_state); }
    /// Runs `teardown` when the subscription is disposed or the stream ends.
    void OnClose(Action teardown) const { _state->OnClose(std::move(teardown)); }
    /// Ends `upstream` together with this subscription.
    void Own(const Subscription& upstream) const {
        OnClose([upstream] { upstream.Dispose(); });
    }

private:
    struct State : detail::SubscriptionState {
        std::function<void(const T&)> onNext;
        ErrorHandler onError;
        Action onCompleted;
    };

    std::shared_ptr<State> _state;
};

/// A stream of values: a recipe that does nothing until it is subscribed. Delivery is synchronous and may
/// nest. An error that a subscriber raises reaches whoever delivered the value, and ends nothing.
///
/// Every function given to a stream may take the value or take nothing.
template <class T>
class Observable {
public:
    using ValueType = T;

    explicit Observable(std::function<void(const Observer<T>&)> onSubscribe)
        : _onSubscribe(std::move(onSubscribe)) {}

    /// Runs the stream for its effects.
    Subscription Subscribe() const {
        return Subscribe([] {});
    }

    template <class OnNext>
    Subscription Subscribe(OnNext onNext, ErrorHandler onError = {}, Action onCompleted = {}) const {
        const Observer<T> observer([onNext](const T& value) mutable { detail::CallWith(onNext, value); },
                                   std::move(onError), std::move(onCompleted));
        try {
            Attach(observer);
        } catch (...) {
            // The caller gets no handle, so nothing may be left running.
            observer.Handle().Dispose();
            throw;
        }
        return observer.Handle();
    }

    void Attach(const Observer<T>& observer) const { _onSubscribe(observer); }

    /// Subscribes on behalf of `out`, and ends with it: values go to `onNext`, an error to `out`, and the
    /// completion to `onCompleted` or, without one, to `out`. Every operator is built on this.
    template <class U>
    void Feed(const Observer<U>& out, std::function<void(const T&)> onNext, Action onCompleted = {}) const {
        if (!onCompleted) onCompleted = [out] { out.OnCompleted(); };
        const Observer<T> in(
            std::move(onNext), [out](const std::exception_ptr& error) { out.OnError(error); },
            std::move(onCompleted));
        out.Own(in.Handle());
        if (!in.IsClosed()) Attach(in);
    }

    template <class Predicate>
    Observable<T> Where(Predicate predicate) const {
        return Lift<T>([predicate](const T& value, const Observer<T>& out) mutable {
            if (detail::CallWith(predicate, value)) out.OnNext(value);
        });
    }

    template <class Selector>
    auto Select(Selector selector) const {
        using U = std::remove_cvref_t<decltype(detail::CallWith(selector, std::declval<const T&>()))>;
        return Lift<U>([selector](const T& value, const Observer<U>& out) mutable {
            out.OnNext(detail::CallWith(selector, value));
        });
    }

    Observable<Unit> AsUnit() const {
        return Select([] { return Unit{}; });
    }

    /// Runs `effect` on each value before passing it on.
    template <class Effect>
    Observable<T> Do(Effect effect) const {
        return Lift<T>([effect](const T& value, const Observer<T>& out) mutable {
            detail::CallWith(effect, value);
            out.OnNext(value);
        });
    }

    /// The first value, then completion.
    Observable<T> First() const {
        return Lift<T>([taken = false](const T& value, const Observer<T>& out) mutable {
            if (!std::exchange(taken, true)) out.Finish(value);
        });
    }

    template <class Predicate>
    Observable<T> First(Predicate predicate) const {
        return Where(std::move(predicate)).First();
    }

    Observable<T> Skip(int count) const {
        return Lift<T>([count](const T& value, const Observer<T>& out) mutable {
            if (count > 0) {
                --count;
            } else {
                out.OnNext(value);
            }
        });
    }

    Observable<T> DistinctUntilChanged() const {
        return Lift<T>([last = std::optional<T>()](const T& value, const Observer<T>& out) mutable {
            if (std::exchange(last, value) != value) out.OnNext(value);
        });
    }

    /// Completes at the first value of `stop`.
    Observable<T> TakeUntil(const Observable<Unit>& stop) const {
        return Observable<T>([source = *this, stop](const Observer<T>& out) {
            stop.Feed(
                out, [out](Unit) { out.OnCompleted(); }, [] {});
            source.Feed(out, [out](const T& value) { out.OnNext(value); });
        });
    }

    /// Runs this stream to its completion, dropping its values, and then `next`.
    template <class U>
    Observable<U> Then(const Observable<U>& next) const {
        return Observable<U>([source = *this, next](const Observer<U>& out) {
            source.Feed(
                out, [](const T&) {}, [next, out] { next.Attach(out); });
        });
    }

private:
    /// Each subscription gets its own copy of `step`, and so its own state.
    template <class U, class Step>
    Observable<U> Lift(Step step) const {
        return Observable<U>([source = *this, step](const Observer<U>& out) {
            source.Feed(out, [out, own = step](const T& value) mutable { own(value, out); });
        });
    }

    std::function<void(const Observer<T>&)> _onSubscribe;
};

}  // namespace quoits

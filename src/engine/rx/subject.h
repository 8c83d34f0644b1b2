#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/error.h"
#include "engine/rx/observable.h"

namespace quoits {

namespace detail {

/// The subscribers of a subject or a reactive property.
template <class T>
class Audience {
public:
    /// Constant time, amortised: those who have left are let go of each time the list has doubled.
    void Add(const Observer<T>& observer) {
        if (_observers.size() >= _pruneAt) {
            Prune();
            _pruneAt = std::max(kFewestToPrune, 2 * _observers.size());
        }
        _observers.push_back(observer);
    }

    /// Visits those who were there at the start, in the order they came, until `visit` returns false.
    template <class Visit>
    void ForEach(Visit visit) {
        Prune();
        ++_depth;
        const struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{_depth};
        for (std::size_t i = 0, count = _observers.size(); i < count; ++i) {
            const Observer<T> observer = _observers[i];
            if (!visit(observer)) return;
        }
    }

private:
    void Prune() {
        if (_depth == 0) std::erase_if(_observers, std::mem_fn(&Observer<T>::IsClosed));
    }

    static constexpr std::size_t kFewestToPrune = 16;

    std::vector<Observer<T>> _observers;
    std::size_t _pruneAt = kFewestToPrune;
    int _depth = 0;
};

}  // namespace detail

/// A stream that is fed by hand. It has no memory: a subscriber gets only later values, and one added
/// during a delivery misses that value. It may be destroyed by one of its own subscribers.
template <class T>
class Subject : public Observable<T> {
public:
    Subject() : Subject(std::make_shared<State>()) {}
    /// A copy of a record is a new record, to which nobody listens yet.
    Subject(const Subject&) : Subject() {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it takes nothing from the other.
    Subject& operator=(const Subject&) { return *this; }

    void OnNext(const T& value) const {
        Deliver([&](const Observer<T>& observer) { observer.OnNext(value); });
    }
    void OnError(const std::exception_ptr& error) const {
        End([error](const Observer<T>& observer) { observer.OnError(error); });
    }
    void OnCompleted() const { End(std::mem_fn(&Observer<T>::OnCompleted)); }

    /// Drops every subscriber; any later use raises an error.
    void Dispose() {
        if (_state->disposed) return;
        Deliver([](const Observer<T>& observer) { observer.Handle().Dispose(); });
        _state->disposed = true;
    }

private:
    using Ending = std::function<void(const Observer<T>&)>;

    struct State {
        detail::Audience<T> audience;
        Ending ending;
        bool disposed = false;

        void RefuseIfDisposed() const {
            if (disposed) throw Error("a disposed subject was used");
        }
    };

    explicit Subject(std::shared_ptr<State> state)
        : Observable<T>([weak = std::weak_ptr(state)](const Observer<T>& observer) {
              const auto source = weak.lock();
              if (!source) return;
              source->RefuseIfDisposed();
              if (source->ending) {
                  source->ending(observer);
              } else {
                  source->audience.Add(observer);
              }
          }),
          _state(std::move(state)) {}

    template <class Send>
    void Deliver(const Send& send) const {
        const std::shared_ptr<State> state = _state;
        state->RefuseIfDisposed();
        state->audience.ForEach([&](const Observer<T>& observer) {
            send(observer);
            return true;
        });
    }

    void End(const Ending& ending) const {
        if (!_state->ending) _state->ending = ending;
        Deliver(ending);
    }

    std::shared_ptr<State> _state;
};

}  // namespace quoits

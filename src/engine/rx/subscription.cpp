/*
 * Implements closing for subscription handles and for sets of them. A handle refers weakly to its
 * state, so one whose state is gone counts as disposed. Closing runs the registered teardowns
 * once, and a set passes its own clearing on to each handle it holds.
 */
#include "engine/rx/subscription.h"

#include <algorithm>
#include <utility>

namespace quoits {

void detail::SubscriptionState::Close() {
    _closed = true;
    // The flag is set and the list moved out before any teardown runs. One that closes again finds
    // nothing left to run, and one registered meanwhile runs at once instead of being lost.
    for (const Action& teardown : std::exchange(_teardowns, {})) teardown();
}

void detail::SubscriptionState::OnClose(Action teardown) {
    if (_closed) {
        teardown();
    } else {
        _teardowns.push_back(std::move(teardown));
    }
}

void Subscription::Dispose() const {
    // The locked pointer keeps the state alive until its teardowns are done, even if one of them
    // releases the owner.
    if (const auto state = _state.lock()) state->Close();
}

bool Subscription::IsDisposed() const {
    const auto state = _state.lock();
    return !state || state->IsClosed();
}

CompositeDisposable& CompositeDisposable::operator=(CompositeDisposable&& other) noexcept {
    Clear();
    _subscriptions = std::exchange(other._subscriptions, {});
    _sweepAt = std::exchange(other._sweepAt, kFewestToSweep);
    _disposed = other._disposed;
    return *this;
}

Subscription CompositeDisposable::Add(Subscription subscription) {
    if (_disposed) {
        subscription.Dispose();
    } else {
        // A set that is never cleared must not grow with handles that have ended by themselves.
        if (_subscriptions.size() >= _sweepAt) {
            std::erase_if(_subscriptions, std::mem_fn(&Subscription::IsDisposed));
            // With 10 of 16 handles still live, the next sweep comes at 20; with 5 live, at 16.
            _sweepAt = std::max(kFewestToSweep, 2 * _subscriptions.size());
        }
        _subscriptions.push_back(subscription);
    }
    return subscription;
}

void CompositeDisposable::Clear() {
    for (const Subscription& subscription : std::exchange(_subscriptions, {})) subscription.Dispose();
}

void CompositeDisposable::Dispose() {
    // Set before clearing, so that a handle added by a teardown is disposed at once.
    _disposed = true;
    Clear();
}

}  // namespace quoits

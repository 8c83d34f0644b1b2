#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace quoits {

using Action = std::function<void()>;

class Subscription;

namespace detail {

/// What a subscription handle points at. The source that feeds it owns it.
class SubscriptionState {
public:
    bool IsClosed() const { return _closed; }
    void Close();
    /// Runs at once when already closed.
    void OnClose(Action teardown);

private:
    bool _closed = false;
    std::vector<Action> _teardowns;
};

}  // namespace detail

/// A handle to something that runs: a subscriber, a timer, a routine. Dropping the handle does not cancel
/// it; disposing does. Copies are the same handle.
class Subscription {
public:
    /// Counts as disposed.
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::SubscriptionState> state) : _state(std::move(state)) {}

    /// Nothing is delivered after this returns, even in the middle of a delivery. Harmless when repeated.
    void Dispose() const;
    /// Also true once the stream has ended or its source is gone.
    bool IsDisposed() const;

private:
    std::weak_ptr<detail::SubscriptionState> _state;
};

/// Owns subscriptions: they end with it.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(CompositeDisposable&&) = default;
    /// Disposes what this held before.
    CompositeDisposable& operator=(CompositeDisposable&& other) noexcept;
    ~CompositeDisposable() { Clear(); }

    /// Returns the handle. A disposed set disposes it at once. Constant time, amortised: the handles that
    /// have ended by themselves are let go of each time the set has doubled.
    Subscription Add(Subscription subscription);
    /// Disposes every handle; the set stays usable.
    void Clear();
    void Dispose();
    bool IsDisposed() const { return _disposed; }

private:
    static constexpr std::size_t kFewestToSweep = 16;

    std::vector<Subscription> _subscriptions;
    /// The size at which the ended handles are next swept out.
    std::size_t _sweepAt = kFewestToSweep;
    bool _disposed = false;
};

}  // namespace quoits

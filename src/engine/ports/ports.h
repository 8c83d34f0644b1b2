#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace quoits {

/// The base of every interface through which the engine reaches the world outside the process.
class Port {
public:
    Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;
    virtual ~Port() = default;

    /// Called at the start of every frame, also while the application is paused. This is where a port
    /// delivers what has finished in the background: on the main thread, never inside the call that asked.
    virtual void Poll() {}

    /// Whether a later `Poll` has something to deliver or to attend to: the main loop does not sleep then.
    virtual bool IsBusy() const { return false; }

    /// Called when the application pauses and when it quits, after the game has had its say. It returns
    /// when nothing that must outlive the process is left in memory only.
    virtual void Flush() {}

    /// Called when the engine shuts down: forget every callback into it.
    virtual void Reset() {}
};

namespace detail {
template <class Interface>
inline Interface* providedPort = nullptr;

[[noreturn]] void ThrowMissingPort(const std::type_info& interface);
}  // namespace detail

/// The port that stands behind `Interface`, or null.
template <class Interface>
Interface* FindPort() {
    return detail::providedPort<Interface>;
}

/// The port that stands behind `Interface`; raises an error when none was provided.
template <class Interface>
Interface& Use() {
    if (detail::providedPort<Interface> == nullptr) detail::ThrowMissingPort(typeid(Interface));
    return *detail::providedPort<Interface>;
}

/// Owns the ports of a program or a test. It is made before the engine and outlives it, so a port keeps
/// its state (files, the date) when the engine is stopped and started again.
class Ports {
public:
    Ports() = default;
    Ports(const Ports&) = delete;
    Ports& operator=(const Ports&) = delete;
    /// Ports go in the reverse order of their coming, so each may use the ones provided before it.
    ~Ports();

    /// Makes an `Implementation` the one that `Use<Interface>()` gives, in place of any earlier one.
    template <class Interface, class Implementation = Interface, class... Args>
    Implementation& Provide(Args&&... args) {
        auto port = std::make_unique<Implementation>(std::forward<Args>(args)...);
        Implementation& provided = *port;
        Add(std::move(port), [] { detail::providedPort<Interface> = nullptr; });
        detail::providedPort<Interface> = &provided;
        return provided;
    }

    void Poll();
    bool IsAnyBusy() const;
    /// In reverse order, so that what a port writes while it flushes reaches the storage below it.
    void Flush();
    void Reset();

private:
    struct Entry {
        std::unique_ptr<Port> port;
        void (*withdraw)();
    };

    void Add(std::unique_ptr<Port> port, void (*withdraw)());

    std::vector<Entry> _entries;
};

}  // namespace quoits

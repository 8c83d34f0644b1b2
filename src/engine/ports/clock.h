#pragma once

#include <chrono>
#include <string>

#include "engine/ports/ports.h"

namespace quoits {

/// A reading of the wall clock in the device's time zone.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

/// "2026-03-02T12:00:00"
std::string ToText(DateTime time);

class Clock : public Port {
public:
    /// Seconds from some fixed moment. It never jumps, whatever is done to the wall clock.
    virtual double Monotonic() const = 0;
    virtual DateTime Now() const = 0;
};

/// A clock that moves only when told to.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(DateTime now) : _now(now) {}

    double Monotonic() const override { return std::chrono::duration<double>(_elapsed).count(); }
    DateTime Now() const override { return _now; }

    void Advance(double seconds) {
        const auto step = std::chrono::round<DateTime::duration>(std::chrono::duration<double>(seconds));
        _elapsed += step;
        _now += step;
    }
    void SetNow(DateTime now) { _now = now; }

private:
    DateTime::duration _elapsed{};
    DateTime _now;
};

}  // namespace quoits

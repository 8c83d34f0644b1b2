#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/ports.h"

namespace quoits {

struct VibrationPattern {
    /// Milliseconds of rest and of vibration in turn, beginning with a rest.
    std::vector<std::int64_t> durations;
    /// The index from which the pattern repeats until it is cancelled; negative to play it once.
    int repeatFrom = -1;

    bool operator==(const VibrationPattern&) const = default;
};

/// The machine that the program runs on.
class Device : public Port {
public:
    /// The user's language as a lower-case ISO 639 code ("en", "ja", "ko"); "en" when it is not known.
    virtual std::string Language() const = 0;

    /// The name under which a store knows this application.
    virtual std::string ApplicationIdentifier() const { return "games.quoits"; }

    /// Hands an http, https or market address to the application that shows such things, and returns
    /// whether it could. Any other address is refused with a warning.
    bool OpenLink(std::string_view address);

    /// A vibration takes the place of the one before it. Where nothing can vibrate, nothing happens.
    void Vibrate(std::int64_t milliseconds) { Vibrate({.durations = {0, milliseconds}}); }
    /// Raises an error for a negative duration or a repeat index beyond the pattern.
    void Vibrate(const VibrationPattern& pattern);
    void CancelVibration() { Vibrate(VibrationPattern{}); }

private:
    virtual bool Launch(const std::string& address) = 0;
    virtual void StartVibration(const VibrationPattern& pattern) = 0;
};

}  // namespace quoits

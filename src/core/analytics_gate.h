#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/static.h"
#include "engine/ports/analytics.h"

namespace quoits {

/// Events for the `Analytics` port. The gate is shut until the device is found to have what the service
/// needs, and an event sent through it until then is dropped.
class AnalyticsGate {
public:
    struct Parameter {
        Parameter(std::string name, std::string value) : Param{std::move(name), std::move(value)} {}
        Parameter(std::string name, std::integral auto value) : Param{std::move(name), std::int64_t{value}} {}
        Parameter(std::string name, double value) : Param{std::move(name), value} {}

        EventParameter Param;
    };

    // Through the gate.
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, const Parameter& parameter);
    static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);
    static void EventSpendVirtualCurrency(std::string itemName, std::int64_t amount,
                                          std::string currencyName);
    static void EventLevelUp(std::string character, std::int64_t level);

    // Past the gate.
    static void LogEventName(std::string_view name);
    /// `value` is a text, an integer or a double.
    template <class T>
    static void LogEvent(std::string_view name, std::string parameterName, T value) {
        App().LogEvent(name, {Parameter(std::move(parameterName), std::move(value)).Param});
    }

    static Analytics& App() { return Use<Analytics>(); }

protected:
    /// Open.
    static inline Static<bool> _checkDependenciesFinished;
};

}  // namespace quoits

/*
 * Turns named events into calls on the analytics port. The ready-made events and the
 * single-parameter overload all pass through the overload that takes a vector, which tests the
 * flag before it looks up the port. LogEventName tests nothing, so the bare-name overload tests
 * the flag for it.
 */
#include "core/analytics_gate.h"

namespace quoits {

void AnalyticsGate::LogEvent(std::string_view name) {
    if (*_checkDependenciesFinished) LogEventName(name);
}

void AnalyticsGate::LogEvent(std::string_view name, const Parameter& parameter) {
    LogEvent(name, std::vector{parameter});
}

void AnalyticsGate::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    if (!*_checkDependenciesFinished) return;
    // The port takes bare EventParameter values, so each is copied out of its wrapper. An empty
    // vector still sends the event, with no parameters.
    EventParameters params;
    for (const Parameter& parameter : parameters) params.push_back(parameter.Param);
    App().LogEvent(name, params);
}

void AnalyticsGate::EventSpendVirtualCurrency(std::string itemName, std::int64_t amount,
                                              std::string currencyName) {
    LogEvent(Analytics::kSpendVirtualCurrency,
             std::vector{Parameter(Analytics::kItemName, std::move(itemName)),
                         Parameter(Analytics::kValue, amount),
                         Parameter(Analytics::kVirtualCurrencyName, std::move(currencyName))});
}

void AnalyticsGate::EventLevelUp(std::string character, std::int64_t level) {
    LogEvent(Analytics::kLevelUp, std::vector{Parameter(Analytics::kCharacter, std::move(character)),
                                              Parameter(Analytics::kLevel, level)});
}

void AnalyticsGate::LogEventName(std::string_view name) {
    App().LogEvent(name, {});
}

}  // namespace quoits

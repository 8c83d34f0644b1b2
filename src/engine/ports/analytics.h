#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/ports/ports.h"

// The services that are told what happens in the application.

namespace quoits {

struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

using EventParameters = std::vector<EventParameter>;

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, UnavailableMissing, UnavailableOther)

class Analytics : public Port {
public:
    // The events and parameters that the service knows by itself.
    static constexpr const char* kLevelUp = "level_up";
    static constexpr const char* kSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* kCharacter = "character";
    static constexpr const char* kLevel = "level";
    static constexpr const char* kItemName = "item_name";
    static constexpr const char* kValue = "value";
    static constexpr const char* kVirtualCurrencyName = "virtual_currency_name";

    virtual std::string ProductName() const = 0;
    /// Looks whether the device has what this service and `RemoteValues` need. `onDone` is called from a
    /// later `Poll`.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

/// Tells which advertisement brought a player, and what came of it.
class Attribution : public Port {
public:
    using Values = std::map<std::string, std::string>;

    static constexpr const char* kAdView = "ad_view";
    static constexpr const char* kAdRevenueAdType = "ad_type";

    virtual void SendEvent(std::string_view name, const Values& values) = 0;
};

class SocialNetwork : public Port {
public:
    virtual bool IsInitialized() const = 0;
    /// `onDone` is called from a later `Poll`, also after a failure; `onGameShown` whenever a page of the
    /// network comes in front of the game or leaves.
    virtual void Initialize(std::function<void()> onDone, std::function<void(bool shown)> onGameShown) = 0;
    virtual void ActivateApp() = 0;
};

/// The engine's own statistics.
class EngineAnalytics : public Port {
public:
    virtual void CustomEvent(std::string_view name) = 0;
};

}  // namespace quoits

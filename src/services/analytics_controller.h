#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/analytics.h"
#include "services/remote_config.h"

namespace quoits {

namespace AnalyticsEventName {

inline constexpr const char* appLoading = "app_loading";
inline constexpr const char* gameSceneLevel = "game_scene_level";
inline constexpr const char* buy_iap = "buy_iap";
inline constexpr const char* show_video = "show_video";

}  // namespace AnalyticsEventName

/// A message for the event aggregator. It does not reach the analytics service.
struct AnalyticLogEvent {
    AnalyticLogEvent() = default;
    explicit AnalyticLogEvent(std::string name) : Name(std::move(name)) {}
    AnalyticLogEvent(std::string name, std::string parameterName, std::string value);
    /// Without this one a literal would be taken for a flag.
    AnalyticLogEvent(std::string name, std::string parameterName, const char* value);
    AnalyticLogEvent(std::string name, std::string parameterName, int value);
    AnalyticLogEvent(std::string name, std::string parameterName, float value);
    AnalyticLogEvent(std::string name, std::string parameterName, bool value);

    std::string Name;
    std::string ParameterName;
    std::string StringValue;
    int IntValue = 0;
    float FloatValue = 0;
    bool BoolValue = false;
    /// Of the one value that it carries; null without one.
    const Type* ValueType = nullptr;
};

/// Starts analytics and the remote values once the device is found to have what they need. Until then the
/// gate is shut, and an event sent through it is dropped.
class AnalyticsController final : public SingletonBehaviour {
public:
    enum class ServiceStatus { Available, Initializing, Initialized, InitializingFailed };

    struct Parameter {
        Parameter(std::string name, std::string value) : Param{std::move(name), std::move(value)} {}
        Parameter(std::string name, std::integral auto value) : Param{std::move(name), std::int64_t{value}} {}
        Parameter(std::string name, double value) : Param{std::move(name), value} {}

        EventParameter Param;
    };

    static inline Ref<AnalyticsController> Instance;
    static inline Static<quoits::DependencyStatus> DependencyStatus{
        quoits::DependencyStatus::UnavailableOther};
    /// Whether a fetch of this run has succeeded.
    static inline Static<bool> RemoteReady;

    Ref<RemoteConfigController> remoteConfigController;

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

    static std::string GetStringValue(RemoteConfigKey key);
    static bool GetBooleanValue(RemoteConfigKey key);
    static std::int64_t GetLongValue(RemoteConfigKey key);

    static Analytics& App() { return Use<Analytics>(); }

private:
    void Register() override;

    void OnDependenciesChecked(quoits::DependencyStatus status);
    static void InitAnalytics();
    void InitializeServices() const;

    static inline Static<bool> _checkDependenciesFinished;
};

}  // namespace quoits

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/analytics_gate.h"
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

/// Starts analytics and the remote values once the device is found to have what they need, and then opens
/// the gate.
class AnalyticsController final : public SingletonBehaviour, public AnalyticsGate {
public:
    enum class ServiceStatus { Available, Initializing, Initialized, InitializingFailed };

    static inline Ref<AnalyticsController> Instance;
    static inline Static<quoits::DependencyStatus> DependencyStatus{
        quoits::DependencyStatus::UnavailableOther};
    /// Whether a fetch of this run has succeeded.
    static inline Static<bool> RemoteReady;

    Ref<RemoteConfigController> remoteConfigController;

    static std::string GetStringValue(RemoteConfigKey key);
    static bool GetBooleanValue(RemoteConfigKey key);
    static std::int64_t GetLongValue(RemoteConfigKey key);

private:
    void Register() override;

    void OnDependenciesChecked(quoits::DependencyStatus status);
    static void InitAnalytics();
    void InitializeServices() const;
};

}  // namespace quoits

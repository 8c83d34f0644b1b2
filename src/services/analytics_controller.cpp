/*
 * Starts analytics in a fixed order: the dependency check, then event collection, then the remote
 * values. `Register` begins the check, and its answer arrives in `OnDependenciesChecked`, which
 * goes on only if everything is available. The static getters read the remote values for the rest
 * of the game. The constructors of `AnalyticLogEvent` stand apart from this and share one helper.
 */
#include "services/analytics_controller.h"

#include "engine/ports/stored_settings.h"
#include "engine/reflect/describe.h"

namespace quoits {
namespace {

/// Both the event and the stored setting which says that it has been sent.
constexpr std::string_view kFirstOpen = "my_first_open";

// `field` picks the member that receives the value, and `T` must be the type of both, so
// `ValueType` cannot disagree with the member filled. It starts from the constructor that takes a
// name alone, for those with a value call this function and would never end.
template <class T>
AnalyticLogEvent Carrying(std::string name, std::string parameterName, T AnalyticLogEvent::*field, T value) {
    AnalyticLogEvent event(std::move(name));
    event.ParameterName = std::move(parameterName);
    event.*field = std::move(value);
    event.ValueType = &TypeOf<T>();
    return event;
}

}  // namespace

QUOITS_TYPE(AnalyticLogEvent, void, Name, ParameterName, StringValue, IntValue, FloatValue, BoolValue);
QUOITS_TYPE(AnalyticsController, SingletonBehaviour, remoteConfigController);

AnalyticLogEvent::AnalyticLogEvent(std::string name, std::string parameterName, std::string value)
    : AnalyticLogEvent(Carrying(std::move(name), std::move(parameterName), &AnalyticLogEvent::StringValue,
                                std::move(value))) {}

// The conversion to `std::string` selects the overload above; passing `value` on as it is would
// call this one again. `value` must not be null.
AnalyticLogEvent::AnalyticLogEvent(std::string name, std::string parameterName, const char* value)
    : AnalyticLogEvent(std::move(name), std::move(parameterName), std::string(value)) {}

AnalyticLogEvent::AnalyticLogEvent(std::string name, std::string parameterName, int value)
    : AnalyticLogEvent(
          Carrying(std::move(name), std::move(parameterName), &AnalyticLogEvent::IntValue, value)) {}

AnalyticLogEvent::AnalyticLogEvent(std::string name, std::string parameterName, float value)
    : AnalyticLogEvent(
          Carrying(std::move(name), std::move(parameterName), &AnalyticLogEvent::FloatValue, value)) {}

AnalyticLogEvent::AnalyticLogEvent(std::string name, std::string parameterName, bool value)
    : AnalyticLogEvent(
          Carrying(std::move(name), std::move(parameterName), &AnalyticLogEvent::BoolValue, value)) {}

void AnalyticsController::Register() {
    SingletonBehaviour::Register();
    Instance = this;
    App().CheckDependencies([self = Ref(this)](quoits::DependencyStatus status) {
        // The answer may come after the controller has gone, hence the test of `self`.
        if (self) self->OnDependenciesChecked(status);
    });
}

void AnalyticsController::OnDependenciesChecked(quoits::DependencyStatus status) {
    *DependencyStatus = status;
    // The status is stored even on failure, but then neither analytics nor the remote values are
    // started.
    if (status != quoits::DependencyStatus::Available) {
        Log::Error("Could not resolve all {} dependencies: {}", App().ProductName(), EnumName(status));
        return;
    }
    *_checkDependenciesFinished = true;
    InitAnalytics();
    InitializeServices();
}

void AnalyticsController::InitAnalytics() {
    App().SetCollectionEnabled(true);
    if (StoredSettings::GetInt(kFirstOpen) != 0) return;
    // Sent before it is marked as sent: a run that ends between the two lines sends it again, and
    // does not lose it.
    LogEvent(kFirstOpen);
    StoredSettings::SetInt(kFirstOpen, 1);
}

void AnalyticsController::InitializeServices() const {
    remoteConfigController->InitRemoteConfig();
}

// None of the three getters looks at `RemoteReady`. A caller that needs fetched values tests it
// first, as `CrossAppAdvertising::StartLoading` does.
std::string AnalyticsController::GetStringValue(RemoteConfigKey key) {
    return RemoteConfigController::GetValue(key).StringValue();
}

bool AnalyticsController::GetBooleanValue(RemoteConfigKey key) {
    return RemoteConfigController::GetValue(key).BooleanValue();
}

std::int64_t AnalyticsController::GetLongValue(RemoteConfigKey key) {
    return RemoteConfigController::GetValue(key).LongValue();
}

}  // namespace quoits

/*
 * Supplies remote values with built-in defaults, starts their fetch and spreads the result through
 * the game. Defaults are set on registration, or by the first `GetValue` if that comes sooner, so
 * a read does not have to wait for the fetch. `FetchComplete` activates fetched values before it
 * raises the signals, and so subscribers can read the new values at once. A successful fetch also
 * starts the cross-app downloads after a delay.
 */
#include "services/remote_config.h"

#include <nlohmann/json.hpp>

#include "core/events.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/json.h"
#include "foundation/point_records.h"
#include "foundation/timing.h"
#include "services/analytics_controller.h"
#include "services/cross_app.h"

namespace quoits {
namespace {

constexpr float kCrossAppDelay = 1;

// The map is keyed by the enumerators' names, so renaming one changes the key asked of the
// service. Keys without a row, such as `cross_app_data`, get no default here.
RemoteValueMap Defaults(const std::string& replaceLevel) {
    using enum RemoteConfigKey;
    const ListVector2 speedUps{{{2, 2}, {5, 1.25F}, {9, 1.25F}, {12, 1.25F}}};
    const std::pair<RemoteConfigKey, RemoteValue::Content> table[] = {
        {policy_url, ""},
        {fanpage_url, ""},
        {start_level_show_interstitial, 2},
        {interstitial_time_gap, 21},
        {show_interstitial_on_start, true},
        {time_wait_interstitial_on_start, 3},
        {force, 0.078},
        {fire_rate, 0.07},
        {speed_ups, ToJson(speedUps)},
        {notifications_value, ""},
        {notify_day_title_value, "Quoits"},
        {notify_day_content_value, "We miss you! Tap here to continue your Adventure"},
        {notify_week_title_value, "Quoits"},
        {notify_week_content_value, "Holiday comes! Tap here to relax"},
        {game_play_level_logevent_name_value, 256},
        {level_show_cross_app, 5},
        {display_list_view_ads, true},
        {game_play_popup_rate_value, true},
        {game_play_level_pass_to_rate_value, 18},
        {game_play_retry_help, 5},
        {replace_level, replaceLevel},
    };
    RemoteValueMap defaults;
    for (const auto& [key, content] : table) defaults.emplace(EnumName(key), content);
    return defaults;
}

void LogFailure(const RemoteValues::FetchInfo& info) {
    if (info.failureReason == RemoteValues::FailureReason::Throttled) {
        Log::Info("Fetch throttled until {}", ToText(info.throttledEndTime));
    } else if (info.failureReason == RemoteValues::FailureReason::Error) {
        Log::Info("Fetch failed for unknown reason");
    }
}

void TakeFetchedValues(const RemoteValues::FetchInfo& info) {
    Use<RemoteValues>().Activate();
    Log::Info("Remote data loaded and ready (last fetch time {0}).", ToText(info.fetchTime));
    *AnalyticsController::RemoteReady = true;
    if (!CrossAppAdvertising::Instance) return;
    VarnExtensions::Timer(kCrossAppDelay, [promotion = CrossAppAdvertising::Instance] {
        // The component may be gone or may have started loading by the time the timer fires, so
        // both are checked again here, not only when the timer is set.
        if (promotion && !*CrossAppAdvertising::StartedLoading) promotion->StartLoading();
    });
}

}  // namespace

QUOITS_TYPE(RemoteConfigController, SingletonBehaviour, testDefaultReplaceLevel)
    .Operation<&RemoteConfigController::FetchData>("FetchData");

RemoteValue RemoteConfigController::GetValue(std::string_view key) {
    RemoteValues& service = Use<RemoteValues>();
    // A view may ask on the kernel's signal, which can come before this service's first frame.
    if (!service.HasDefaults()) service.SetDefaults(Defaults(""));
    return service.GetValue(key);
}

std::optional<std::vector<std::uint8_t>> RemoteConfigController::ObjectToByteArray(const Value& obj) {
    if (!obj) return std::nullopt;
    // Goes through JSON text because `to_cbor` needs a parsed JSON value, while `WriteJson` works
    // from the described record.
    return Json::to_cbor(ParseOwnJson(WriteJson(obj)));
}

void RemoteConfigController::Register() {
    SingletonBehaviour::Register();
    SetDefaults();
}

void RemoteConfigController::InitRemoteConfig() {
    SetDefaults();
    FetchDataAsync();
}

void RemoteConfigController::SetDefaults() const {
    Use<RemoteValues>().SetDefaults(Defaults(testDefaultReplaceLevel ? testDefaultReplaceLevel.Text() : ""));
}

void RemoteConfigController::FetchDataAsync() {
    *FetchStatus = ConfigFetchStatus::Fetching;
    // The status is set before this call, so a callback that ran at once would not have its
    // `Fetched` overwritten.
    Use<RemoteValues>().Fetch(FetchComplete);
}

void RemoteConfigController::FetchComplete(RemoteValues::Outcome outcome) {
    switch (outcome) {
        case RemoteValues::Outcome::Canceled: Log::Info("Fetch canceled."); break;
        case RemoteValues::Outcome::Faulted: Log::Info("Fetch encountered an error."); break;
        case RemoteValues::Outcome::Completed:
            Log::Info("Fetch completed successfully!");
            *FetchStatus = ConfigFetchStatus::Fetched;
            break;
    }
    // `outcome` tells how this call ended, while the service's own record decides whether there
    // are values to take.
    switch (const RemoteValues::FetchInfo info = Use<RemoteValues>().LastFetch(); info.status) {
        case RemoteValues::Status::Pending: Log::Info("Latest Fetch call still pending."); break;
        case RemoteValues::Status::Failure: LogFailure(info); break;
        case RemoteValues::Status::Success: TakeFetchedValues(info); break;
    }
    // Raised after a failed or cancelled fetch as well, so subscribers learn that the attempt is
    // over, not that new values came.
    SubjectController::OnRemoteConfigFetched->OnNext({});
    ServiceManager::AttributionLogEvent("LaunchApp");
    AnalyticsController::LogEvent(AnalyticsEventName::appLoading);
}

}  // namespace quoits

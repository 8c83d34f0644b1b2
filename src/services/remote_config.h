#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/kernel.h"
#include "engine/ports/assets.h"
#include "engine/ports/remote_values.h"
#include "foundation/point_records.h"

namespace quoits {

/// The names are the keys of the remote values.
BOOST_DEFINE_ENUM_CLASS(RemoteConfigKey, policy_url, fanpage_url, tutorial_enable, ab_profile,
                        start_level_show_interstitial, interstitial_time_gap, more_game,
                        show_interstitial_on_start, time_wait_interstitial_on_start, fire_rate, force,
                        speed_ups, notifications_value, notify_day_title_value, notify_day_content_value,
                        notify_week_title_value, notify_week_content_value,
                        game_play_level_logevent_name_value, level_show_cross_app, app_sku_ignore_list,
                        display_list_view_ads, cross_app_data, game_play_retry_help,
                        game_play_popup_rate_value, game_play_level_pass_to_rate_value, replace_level)

BOOST_DEFINE_ENUM_CLASS(ConfigFetchStatus, NotStarted, Fetching, Fetched)

/// Gives the remote values their defaults, fetches them and tells the game when they have come.
class RemoteConfigController final : public SingletonBehaviour {
public:
    static inline Static<ConfigFetchStatus> FetchStatus;

    /// Optional: the default of `replace_level`.
    TextAsset testDefaultReplaceLevel;

    /// Good at any time, also before there is a kernel.
    static RemoteValue GetValue(RemoteConfigKey key) { return GetValue(EnumName(key)); }
    static RemoteValue GetValue(std::string_view key);
    static std::string GetURL(RemoteConfigKey key) { return GetValue(key).StringValue(); }
    static bool HasValue(RemoteConfigKey key) { return !GetValue(key).StringValue().empty(); }

    /// A described record in binary form; none for none.
    static std::optional<std::vector<std::uint8_t>> ObjectToByteArray(const Value& obj);

    void InitRemoteConfig();
    void FetchData() { FetchDataAsync(); }

private:
    void Register() override;

    void SetDefaults() const;
    static void FetchDataAsync();
    static void FetchComplete(RemoteValues::Outcome outcome);
};

}  // namespace quoits

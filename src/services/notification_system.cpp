/*
 * Schedules local reminders around the hour at which the player usually starts the game. A short
 * wait after waking, `Init` stores this run's start hour, derives the usual hour from the stored
 * history and loads the texts; if reminders are enabled, it then cancels the old schedule and
 * builds a new one from `notifyItems`. Items are turned into delays in seconds, and
 * `SendNotification` drops those that are not positive. The order in `Init` matters, because the
 * delays and texts use what the earlier steps set.
 */
#include "services/notification_system.h"

#include <nlohmann/json.hpp>

#include "engine/ports/device.h"
#include "engine/ports/notifications.h"
#include "engine/ports/stored_settings.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/json.h"
#include "engine/text/format.h"
#include "foundation/dates.h"
#include "foundation/random_picks.h"
#include "foundation/ui_debug_log.h"
#include "services/analytics_controller.h"

namespace quoits {
namespace {

namespace chrono = std::chrono;
using namespace std::chrono_literals;
using MyArrayExtensions::TakeRandom;

constexpr double kInitDelay = 10;
constexpr int kHourWithoutHistory = 20;
constexpr std::array kSmallIcons{0, 5, 17};
constexpr Color kSmallIconColor{0, 0.6F, 1, 1};

constexpr const char* notifications_key = "notifications";
constexpr const char* title_key = "title";
constexpr const char* content_key = "content";

// These keys outlive the run, so changing their form would lose the stored history. Number 0 is
// the newest start.
std::string HistoryKey(int runsAgo) {
    return fmt::format("startup_ago_session_{}", runsAgo);
}

chrono::hh_mm_ss<DateTime::duration> TimeOfDay() {
    return chrono::hh_mm_ss(chrono::days(1) - TimeLeftToday());
}

/// Today, if that is the day.
chrono::local_days Coming(DayOfWeek day) {
    // The difference of two weekdays wraps round the week and is 0 to 6 days, never negative:
    // asked for Monday on a Friday, it adds 3. The cast relies on `DayOfWeek` counting from Sunday
    // as 0, as `chrono::weekday` does.
    return Today() + (chrono::weekday(static_cast<unsigned>(day)) - chrono::weekday(Today()));
}

chrono::local_days ParseDate(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '/');
    // The fields are day, month and year, and their widths are fixed, so "1/2/2026" is refused. A
    // well-formed date that does not exist, such as 31/02/2026, fails at `ok()` and reaches the
    // same error.
    if (parts.size() == 3 && parts[0].size() == 2 && parts[1].size() == 2 && parts[2].size() == 4) {
        const auto date = chrono::year(ParseInt(parts[2])) / ParseInt(parts[1]) / ParseInt(parts[0]);
        if (date.ok()) return chrono::local_days(date);
    }
    throw FormatError("'{}' is not a date such as 24/12/2026", text);
}

std::int64_t SecondsUntil(chrono::local_seconds moment) {
    // Rounding the present up makes the delay round down: from 10:00:00.4 to 10:00:10 is 9
    // seconds. A moment that has passed gives zero or less.
    return (moment - chrono::ceil<chrono::seconds>(Use<Clock>().Now())).count();
}

NotifyItemInfo DayText() {
    return {AnalyticsController::GetStringValue(RemoteConfigKey::notify_day_title_value),
            AnalyticsController::GetStringValue(RemoteConfigKey::notify_day_content_value)};
}

NotifyItemInfo WeekText() {
    return {AnalyticsController::GetStringValue(RemoteConfigKey::notify_week_title_value),
            AnalyticsController::GetStringValue(RemoteConfigKey::notify_week_content_value)};
}

std::string TextOf(const OutsideJson& entry, const char* key) {
    const auto value = entry.find(key);
    if (value == entry.end() || value->is_null()) return {};
    // A string is taken without its quotes; any other value becomes its JSON text, so the number 5
    // reads as "5".
    return value->is_string() ? value->get<std::string>() : value->dump();
}

}  // namespace

QUOITS_TYPE(NotifyItemInfo, void, title, content);
QUOITS_TYPE(NotificationItem, void, id, title, content, small_icon, big_icon, hasSound, hasVibrate,
            notificationType, notificationTimeType, delayTime, delayDate, dateInWeek, exactHour, exactMinute,
            exactSecond, exactDate, repeatTimes);
QUOITS_TYPE(NotificationSystem, Component, almostHours, _enableNotify, repeatitionID, notifyItems,
            notifications_data, notifications_data_japan, notifications_data_korea, notifyItemInfoList)
    .Operation<&NotificationSystem::TestNotify>("TestNotify");

NotificationSystem::NotificationSystem() : almostHours(static_cast<int>(TimeOfDay().hours().count())) {}

void NotificationSystem::OnWake() {
    // A later copy leaves before it starts `InitLater`, so it neither records a second start nor
    // replaces the schedule.
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    Scenes::KeepAcrossScenes(Object());
    Own(StartRoutine(InitLater()));
}

Routine NotificationSystem::InitLater() {
    co_await RealSeconds{kInitDelay};
    Init();
}

void NotificationSystem::Init() {
    UIDebugLog::Log(fmt::format("-- Init Notification --{}", enableNotify()));
    const auto now = TimeOfDay();
    // Rounds to the nearest hour, with half past still rounding down: 19:30 counts as 19 and 19:31
    // as 20. From 23:31 on the result is 24, which is why `GetAlmostRecently` counts up to 24.
    SetStartupRecently(static_cast<int>(now.hours().count()) + (now.minutes() > 30min ? 1 : 0));
    almostHours = GetAlmostRecently();
    GetNotificationData();
    // Comes after the history is stored, so starts are recorded even while reminders are off.
    if (!enableNotify()) return;
    UIDebugLog::Log("enable notification");
    // Without this, the reminders of each run would be added to those of the runs before.
    CancelAllNotification();
    SetupNewNotification();
    UIDebugLog::Log("Created notification crossplatform android");
}

void NotificationSystem::LoadStartupRecently() {
    // The -1 for a missing entry lies outside the hours that `GetAlmostRecently` counts, so gaps
    // do not weigh in.
    for (int i = 0; int& hour : startup_recently) hour = StoredSettings::GetInt(HistoryKey(i++), -1);
}

void NotificationSystem::SetStartupRecently(int hour) {
    LoadStartupRecently();
    for (int i = 0; i < SizeOf(startup_recently); ++i) {
        // Shifts the history by one: 20, 19, 8 becomes 21, 20, 19, 8 when the new hour is 21, and
        // the oldest entry drops off. The array keeps the old values while the settings are
        // written, so it must be loaded before the loop and again after it.
        StoredSettings::SetInt(HistoryKey(i), i == 0 ? hour : At(startup_recently, i - 1));
    }
    LoadStartupRecently();
}

int NotificationSystem::GetAlmostRecently() const {
    int usualHour = kHourWithoutHistory;
    std::ptrdiff_t mostStarts = 0;
    for (int hour = 1; hour <= 24; ++hour) {
        // The comparison is strict, so a tie goes to the earlier hour: three starts at 8 and three
        // at 20 give 8. If no hour from 1 to 24 has a start, `kHourWithoutHistory` stands.
        if (const auto starts = std::ranges::count(startup_recently, hour); starts > mostStarts) {
            usualHour = hour;
            mostStarts = starts;
        }
    }
    return usualHour;
}

void NotificationSystem::GetNotificationData() {
    std::string json = AnalyticsController::GetStringValue(RemoteConfigKey::notifications_value);
    if (json.empty()) {
        const std::string language = Use<Device>().Language();
        json = language == "ko"   ? notifications_data_korea
               : language == "ja" ? notifications_data_japan
                                  : notifications_data;
    }
    ParseJsonData(notifyItemInfoList, json);
}

void NotificationSystem::ParseJsonData(std::vector<NotifyItemInfo>& list, std::string_view json) {
    OutsideJson root;
    try {
        root = ParseJson(json);
    } catch (const FormatError&) {
        return;
    }
    const auto entries = root.find(notifications_key);
    if (entries == root.end() || !entries->is_array()) return;
    if (!std::all_of(entries->begin(), entries->end(), std::mem_fn(&OutsideJson::is_object))) return;
    // Cleared only once the whole shape has been checked, so a malformed text leaves the former
    // list in place. An empty array passes the checks and empties it.
    list.clear();
    for (const OutsideJson& entry : *entries)
        list.push_back({TextOf(entry, title_key), TextOf(entry, content_key)});
}

void NotificationSystem::CancelAllNotification() {
    try {
        Use<NotificationScheduler>().CancelAll();
    } catch (const std::exception& error) {
        UIDebugLog::Log(error.what());
    }
}

void NotificationSystem::SetupNewNotification() const {
    for (const NotificationItem& item : notifyItems) SetupNotify(item);
}

void NotificationSystem::SetupNotify(const NotificationItem& item) const {
    if (item.notificationType == NotificationType::Repeat) {
        SetupNotificationPlayMultipleTime(item);
    } else {
        SetupNotificationPlayOnce(item);
    }
}

void NotificationSystem::SetupNotificationPlayOnce(const NotificationItem& item) const {
    std::int64_t delay = 0;
    switch (item.notificationTimeType) {
        case NotificationTimeType::DelayTime: delay = item.delayTime; break;
        case NotificationTimeType::DelayDate:
            delay = DelayUntil(Today() + chrono::days(item.delayDate), item);
            UIDebugLog::Log(fmt::format("notification in {} s", delay));
            break;
        case NotificationTimeType::DelayDateInWeek: delay = DelayUntil(Coming(item.dateInWeek), item); break;
        case NotificationTimeType::SpecificDate: delay = DelayUntil(ParseDate(item.exactDate), item); break;
    }
    SendNotification(DayText(), delay);
}

void NotificationSystem::SetupNotificationPlayMultipleTime(const NotificationItem& item) const {
    // The 64-bit counter makes the products below 64-bit too, so a long `delayTime` times many
    // repeats does not overflow an int.
    for (std::int64_t k = 1; k <= item.repeatTimes; ++k) {
        if (item.notificationTimeType == NotificationTimeType::DelayDateInWeek) {
            // Starts at zero weeks, so the first reminder can fall today. If its time has passed,
            // that one is dropped and the later weeks still stand.
            SendNotification(WeekText(), DelayUntil(Coming(item.dateInWeek) + chrono::weeks(k - 1), item));
        } else if (item.notificationTimeType == NotificationTimeType::DelayDate) {
            // The days are multiples: a `delayDate` of 2 repeated 3 times gives days 2, 4 and 6.
            // The time of day is chosen by `SendRandomText`, not taken from `almostHours`.
            SendRandomText(Today() + chrono::days(item.delayDate * k));
        } else {
            SendNotification(DayText(), item.delayTime * k);
        }
    }
}

std::int64_t NotificationSystem::DelayUntil(chrono::local_days day, const NotificationItem& item) const {
    // An `almostHours` of 24 gives the midnight that ends `day`.
    return SecondsUntil(day + chrono::hours(almostHours) + chrono::minutes(item.exactMinute) +
                        chrono::seconds(item.exactSecond));
}

void NotificationSystem::SendRandomText(chrono::local_days day) const {
    if (notifyItemInfoList.empty()) return;
    constexpr chrono::minutes kWeekendTime = 16h;
    constexpr std::array kWeekdayTimes{8h + 30min, 20h + 30min};
    // ISO numbering puts Saturday at 6 and Sunday at 7, so one comparison covers the weekend; with
    // Sunday as 0 it would not.
    const bool isWeekend = chrono::weekday(day).iso_encoding() >= chrono::Saturday.iso_encoding();
    const chrono::minutes time = isWeekend ? kWeekendTime : TakeRandom(kWeekdayTimes);
    SendNotification(TakeRandom(notifyItemInfoList), SecondsUntil(day + time));
}

void NotificationSystem::SendNotification(const NotifyItemInfo& text, std::int64_t delay) const {
    if (!enableNotify()) return;
    if (delay <= 0) {
        UIDebugLog::Log("can't start a notification with time <=0");
        return;
    }
    ScheduleLocalNotification(static_cast<double>(delay), text.title, text.content);
}

// Applies neither the enabled check nor the delay check of `SendNotification`, which is how
// `TestNotify` gets through while reminders are off.
void NotificationSystem::ScheduleLocalNotification(double seconds, std::string title, std::string content) {
    Use<NotificationScheduler>().Schedule(seconds, {.title = std::move(title),
                                                    .text = std::move(content),
                                                    .smallIcon = TakeRandom(kSmallIcons),
                                                    .smallIconColor = kSmallIconColor});
}

}  // namespace quoits

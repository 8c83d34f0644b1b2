#include "platform/services/notification_file.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/ports/clock.h"
#include "engine/ports/storage.h"
#include "engine/reflect/json.h"

namespace quoits {
namespace {

constexpr std::chrono::duration<double> kLongestDelay = std::chrono::years(10'000);

Json ReadSchedule() {
    const StoredFile file = Use<Storage>().Read(NotificationFile::kFileName);
    if (!file.IsPresent()) return Json::array();
    try {
        Json schedule = ParseJson(file.content);
        if (!schedule.is_array()) throw FormatError("the schedule must be a JSON list");
        return schedule;
    } catch (const FormatError& error) {
        Use<Storage>().SetAside(NotificationFile::kFileName, error.what());
        return Json::array();
    }
}

void WriteSchedule(const Json& schedule) {
    Use<Storage>().Write(NotificationFile::kFileName,
                         schedule.dump(2, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

void NotificationFile::Schedule(double delaySeconds, Notification notification) {
    const std::chrono::duration<double> delay(delaySeconds);
    if (!(delay.count() >= 0 && delay < kLongestDelay)) throw ArgumentOutOfRangeError("delaySeconds");
    const DateTime due = Use<Clock>().Now() + std::chrono::round<DateTime::duration>(delay);

    Json schedule = ReadSchedule();
    schedule.push_back({{"time", ToText(std::chrono::ceil<std::chrono::seconds>(due))},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"showsAppIcon", notification.showsAppIcon},
                        {"smallIcon", notification.smallIcon},
                        {"smallIconColor", ParseJson(ToJson(notification.smallIconColor))}});
    WriteSchedule(schedule);
}

void NotificationFile::CancelAll() {
    // A damaged schedule is set aside, not overwritten.
    ReadSchedule();
    WriteSchedule(Json::array());
}

}  // namespace quoits

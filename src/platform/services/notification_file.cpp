/*
 * Keeps a list of reminders in a JSON file. No copy stays in memory: `Schedule` reads the whole
 * list, adds one reminder and writes everything back. Reading also puts the members of each
 * reminder into one fixed order, so that old and new entries look alike in the file. A file that
 * cannot be read as a list is set aside, and a new list begins.
 */
#include "platform/services/notification_file.h"

#include <algorithm>
#include <array>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/ports/clock.h"
#include "engine/ports/storage.h"
#include "engine/reflect/json.h"

namespace quoits {
namespace {

// Keeps the delay small enough to convert to the ticks of `DateTime` and add to the present time
// without overflow.
constexpr std::chrono::duration<double> kLongestDelay = std::chrono::years(10'000);

/// The members of a reminder, in the order in which `Schedule` writes them.
constexpr std::array<std::string_view, 6> kMembers = {"time",         "title",     "text",
                                                      "showsAppIcon", "smallIcon", "smallIconColor"};

/// `json` with its members in the order of `first`, then the others by name. Each is put at the end of its
/// object, which an object from outside may do: its members are already distinct.
Json InOrder(const OutsideJson& json, std::span<const std::string_view> first = {}) {
    // Numbers, strings, booleans and nulls have no members to order. Lists keep their order, but
    // the objects in them are sorted too. `first` applies to the outermost object alone: with
    // "time" and "title" in it, the members "extra", "title", "time" come out as "time", "title",
    // "extra".
    if (!json.is_structured()) return json;
    if (json.is_array()) {
        Json list = Json::array();
        for (const OutsideJson& item : json) list.push_back(InOrder(item));
        return list;
    }
    Json object = Json::object();
    // Appending to the underlying vector saves the search for an equal name that `operator[]`
    // makes for each new member.
    auto& members = object.get_ref<Json::object_t&>();
    members.reserve(json.size());
    for (const std::string_view name : first) {
        // A listed member that is missing is left out, not written as null.
        if (const auto value = json.find(name); value != json.end())
            members.emplace_back(name, InOrder(*value));
    }
    for (const auto& [name, value] : json.items()) {
        if (std::ranges::find(first, name) == first.end()) members.emplace_back(name, InOrder(value));
    }
    return object;
}

Json ReadSchedule() {
    const StoredFile file = Use<Storage>().Read(NotificationFile::kFileName);
    if (!file.IsPresent()) return Json::array();
    try {
        const OutsideJson read = ParseJson(file.content);
        if (!read.is_array()) throw FormatError("the schedule must be a JSON list");
        Json schedule = Json::array();
        for (const OutsideJson& reminder : read) schedule.push_back(InOrder(reminder, kMembers));
        return schedule;
    } catch (const FormatError& error) {
        Use<Storage>().SetAside(NotificationFile::kFileName, error.what());
        return Json::array();
    }
}

void WriteSchedule(const Json& schedule) {
    // Bad UTF-8 in a title or text is replaced, since throwing here would lose the reminder.
    Use<Storage>().Write(NotificationFile::kFileName,
                         schedule.dump(2, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

void NotificationFile::Schedule(double delaySeconds, Notification notification) {
    const std::chrono::duration<double> delay(delaySeconds);
    // Written as a negated range so that NaN, for which every comparison is false, is refused
    // along with -1. A delay of 0 is allowed.
    if (!(delay.count() >= 0 && delay < kLongestDelay)) throw ArgumentOutOfRangeError("delaySeconds");
    const DateTime due = Use<Clock>().Now() + std::chrono::round<DateTime::duration>(delay);

    Json schedule = ReadSchedule();
    // Rounded up to a whole second, so that the written time is never before the reminder is due:
    // 12:00:00.2 becomes 12:00:01.
    schedule.push_back({{"time", ToText(std::chrono::ceil<std::chrono::seconds>(due))},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"showsAppIcon", notification.showsAppIcon},
                        {"smallIcon", notification.smallIcon},
                        {"smallIconColor", ParseOwnJson(ToJson(notification.smallIconColor))}});
    WriteSchedule(schedule);
}

void NotificationFile::CancelAll() {
    // A damaged schedule is set aside, not overwritten.
    ReadSchedule();
    // Also writes an empty list where there was no file.
    WriteSchedule(Json::array());
}

}  // namespace quoits

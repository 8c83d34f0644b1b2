/*
 * Checks which reminders the game schedules, by starting it at a set date and reading back the
 * notifications.json that it leaves on disk; a last test does the same for the vibration setting.
 * RunAt restarts the game but keeps the disk, so the hours of earlier starts, a damaged schedule
 * or a remote value put there beforehand are found by the next run. The tests then compare times
 * and texts through Scheduled.
 */
#include <nlohmann/json.hpp>

#include "data/player_data_controller.h"
#include "engine/ports/stored_settings.h"
#include "engine/reflect/json.h"
#include "engine/rx/time.h"
#include "game_support/kernel_test.h"
#include "services/notification_system.h"
#include "services/vibration.h"

namespace quoits {
namespace {

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::ElementsAre;

constexpr std::chrono::local_days kFriday(2026y / 3 / 6);

class NotificationTest : public EngineTest {
protected:
    /// One run of a system with these items, up to the moment it has scheduled them.
    void RunAt(DateTime start, std::string_view items = "") {
        Restart();
        TheClock().SetNow(start);
        LoadScene(fmt::format(R"([{{"name": "Reminders", "template": "templates/notifications",
            "components": {{"NotificationSystem": {{"notifyItems": [{}]}}}}}}])",
                              items));
        // The schedule is made ten seconds after the start, and game time that stands still must
        // not hold it up.
        Time::SetScale(0);
        Wait(10.1);
    }

    std::vector<std::string> Scheduled(const char* member = "time") {
        std::vector<std::string> values;
        for (const OutsideJson& entry : ParseJson(TheDisk().Content("notifications.json")))
            values.push_back(entry.at(member));
        return values;
    }
};

TEST_F(NotificationTest, LearnsTheUsualHourFromTheLastStarts) {
    // Starts count by the nearest hour, so 8:40 gives 9 and 8:10 gives 8. After the last run 20
    // stands twice, from 20:05 and 19:31, and wins over the single 9 and 8.
    const std::pair<std::chrono::minutes, int> runs[] = {
        {10min, 20}, {20h + 5min, 20}, {8h + 40min, 9}, {8h + 10min, 8}, {19h + 31min, 20}};
    for (const auto& [start, usualHour] : runs) {
        RunAt(kFriday + start);
        EXPECT_EQ(NotificationSystem::instance->almostHours, usualHour) << start.count();
    }
    // Index 0 is the newest start, so 2 is the one at 8:40. A place that no start has filled yet
    // holds -1.
    EXPECT_EQ(StoredSettings::GetInt("startup_ago_session_2"), 9);
    EXPECT_EQ(StoredSettings::GetInt("startup_ago_session_19"), -1);
}

TEST_F(NotificationTest, EachRunReplacesTheScheduleWithItsItems) {
    RunAt(kFriday + 12h, R"(
        {"notificationTimeType": "DelayTime", "delayTime": 50},
        {"notificationTimeType": "DelayDate", "delayDate": 2, "exactHour": 3, "exactMinute": 15},
        {"notificationTimeType": "DelayDateInWeek", "dateInWeek": "Thursday"},
        {"notificationTimeType": "DelayDateInWeek", "dateInWeek": "Friday"},
        {"notificationTimeType": "SpecificDate", "exactDate": "01/04/2026", "exactSecond": 9})");
    // Scheduling happens at 12:00:10, so a delay of 50 s ends at 12:01:00. Noon on Friday, the
    // same day, has just passed: that item is only logged, and four of the five remain. The exact
    // date is read day first, as 1 April.
    EXPECT_THAT(Scheduled(), ElementsAre("2026-03-06T12:01:00", "2026-03-08T12:15:00", "2026-03-12T12:00:00",
                                         "2026-04-01T12:00:09"));
    EXPECT_THAT(LogLines(), testing::Contains("can't start a notification with time <=0"));

    RunAt(kFriday + 12h, R"(
        {"notificationType": "Repeat", "repeatTimes": 3, "notificationTimeType": "DelayDate", "delayDate": 1},
        {"notificationType": "Repeat", "repeatTimes": 2, "notificationTimeType": "DelayDateInWeek", "dateInWeek": "Sunday"},
        {"notificationType": "Repeat", "repeatTimes": 2, "delayTime": 60})");
    // The entries follow the order of the items and not of time: three days in a row, the third at
    // either of two hours, then two Sundays a week apart, then 60 s and 120 s after 12:00:10.
    EXPECT_THAT(Scheduled(),
                ElementsAre("2026-03-07T16:00:00", "2026-03-08T16:00:00",
                            AnyOf("2026-03-09T08:30:00", "2026-03-09T20:30:00"), "2026-03-08T12:00:00",
                            "2026-03-15T12:00:00", "2026-03-06T12:01:10", "2026-03-06T12:02:10"));
    // Entry 3 is the first of the two Sundays.
    EXPECT_EQ(Scheduled("text").at(3), "Holiday comes! Tap here to relax");
}

TEST_F(NotificationTest, ADamagedScheduleIsSetAsideBeforeTheNextReplacesIt) {
    for (const char* items : {"", R"({"notificationTimeType": "DelayTime", "delayTime": 50})"}) {
        // The copy from the round before has to go, or the check below could pass on it.
        TheDisk().Remove("notifications.json.damaged");
        TheDisk().Put("notifications.json", R"([{"time": )");
        RunAt(kFriday + 12h, items);
        EXPECT_EQ(TheDisk().Content("notifications.json.damaged"), R"([{"time": )") << items;
        EXPECT_EQ(Scheduled().size(), std::string_view(items).empty() ? 0U : 1U) << items;
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("notifications.json is damaged"))) << items;
    }
}

TEST_F(NotificationTest, TextsComeFromTheRemoteValueOrElseByLanguage) {
    const char* item =
        R"({"notificationType": "Repeat", "repeatTimes": 1, "notificationTimeType": "DelayDate", "delayDate": 1})";
    TheDevice().language = "ko";
    RunAt(kFriday, item);
    EXPECT_THAT(Scheduled("text"), ElementsAre(testing::StartsWith("퍼즐")));

    // The device still speaks Korean, so this shows that the remote value comes first. Its content
    // is a number and has to be taken as text.
    TheDisk().Put("remote_values.json", R"({"notifications_value": {"notifications": [{"content": 12}]}})");
    RunAt(kFriday, item);
    EXPECT_THAT(Scheduled("text"), ElementsAre("12"));

    // Input without a single usable entry must leave the texts already there untouched, whether it
    // is no JSON at all or has the wrong shape.
    std::vector<NotifyItemInfo> texts{{"kept", "kept"}};
    for (const char* garbage :
         {"", "{", "[]", "{}", R"({"notifications": 1})", R"({"notifications": [{}, 1]})"}) {
        NotificationSystem::ParseJsonData(texts, garbage);
        EXPECT_EQ(texts.at(0).title, "kept") << garbage;
    }
}

using VibrationTest = KernelTest;

TEST_F(VibrationTest, FollowsThePlayersSetting) {
    for (const int enabled : {0, 1}) {
        PlayerDataController::PlayerData().IsVibrationEnable.Set(enabled);
        // The length tells the calls apart: 50 is asked for while the setting is off and 51 while
        // it is on, so only 51 may reach the device.
        Vibration::Vibrate(50 + enabled);
    }
    EXPECT_THAT(TheDevice().vibrations, ElementsAre(VibrationPattern{{0, 51}}));
}

}  // namespace
}  // namespace quoits

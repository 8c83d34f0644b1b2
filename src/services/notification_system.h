#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/clock.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace quoits {

BOOST_DEFINE_ENUM_CLASS(NotificationType, Once, Repeat)
BOOST_DEFINE_ENUM_CLASS(NotificationTimeType, DelayTime, DelayDate, DelayDateInWeek, SpecificDate)
BOOST_DEFINE_ENUM_CLASS(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

struct NotifyItemInfo {
    std::string title;
    std::string content;
};

/// When to remind the player. Its texts, icons and hour are not used: the texts are remote values, and the
/// hour is the player's usual one.
struct NotificationItem {
    int id = 0;
    std::string title;
    std::vector<std::string> content;
    std::string small_icon;
    std::string big_icon;
    bool hasSound = false;
    bool hasVibrate = false;
    NotificationType notificationType = NotificationType::Once;
    NotificationTimeType notificationTimeType = NotificationTimeType::DelayTime;
    /// Seconds.
    int delayTime = 0;
    /// Days.
    int delayDate = 0;
    DayOfWeek dateInWeek = DayOfWeek::Sunday;
    int exactHour = 0;
    int exactMinute = 0;
    int exactSecond = 0;
    /// "24/12/2026"
    std::string exactDate;
    int repeatTimes = 0;
};

/// Replaces the scheduled reminders, once in a run and a little after its start.
class NotificationSystem final : public Component {
public:
    static inline Ref<NotificationSystem> instance;

    /// The hour, from 1 to 24, at which the player most often starts the game.
    int almostHours = 0;
    bool _enableNotify = false;
    int repeatitionID = 0;
    std::vector<NotificationItem> notifyItems;
    /// What stands in for the remote value `notifications_value`, by the device's language.
    std::string notifications_data;
    std::string notifications_data_japan;
    std::string notifications_data_korea;
    std::vector<NotifyItemInfo> notifyItemInfoList;

    NotificationSystem();

    bool enableNotify() const { return _enableNotify; }
    void Init();

    void LoadStartupRecently();
    void SetStartupRecently(int hour);
    int GetAlmostRecently() const;

    void GetNotificationData();
    /// Replaces `list` from {"notifications": [{"title": ..., "content": ...}]}. Any other text is ignored.
    static void ParseJsonData(std::vector<NotifyItemInfo>& list, std::string_view json);

    static void CancelAllNotification();
    void SetupNewNotification() const;
    void SetupNotify(const NotificationItem& item) const;
    void SetupNotificationPlayOnce(const NotificationItem& item) const;
    void SetupNotificationPlayMultipleTime(const NotificationItem& item) const;
    /// Skips a moment that has passed. `delay` is in seconds.
    void SendNotification(const NotifyItemInfo& text, std::int64_t delay) const;
    static void ScheduleLocalNotification(double seconds, std::string title, std::string content);

    void TestNotify() const { ScheduleLocalNotification(15, "Title", "Content"); }
    void CancelNotification() const {}

private:
    void OnWake() override;

    Routine InitLater();
    /// Seconds until the usual hour of that day, with the item's minute and second.
    std::int64_t DelayUntil(std::chrono::local_days day, const NotificationItem& item) const;
    void SendRandomText(std::chrono::local_days day) const;

    /// The start hours of the last runs, newest first; -1 where there was none.
    std::array<int, 20> startup_recently{};
};

}  // namespace quoits

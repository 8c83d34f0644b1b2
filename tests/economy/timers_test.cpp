/*
 * Checks what runs by the clock: countdowns to a moment, to midnight and to the end of a
 * subscription, the online gifts, and the badges that announce something to collect. Most tests
 * put a countdown on a label called Clock, move the time or wait, and compare the text. The time
 * of day is set before a countdown to midnight starts, since the expected text depends on it.
 */
#include "data/player_data_controller.h"
#include "economy/countdowns.h"
#include "economy/notify_checker.h"
#include "economy/timer_controller.h"
#include "engine/ports/stored_settings.h"
#include "engine/widgets/label.h"
#include "foundation/dates.h"
#include "game_support/kernel_test.h"

namespace quoits {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class TimersTest : public KernelTest {
protected:
    // Pastes the component into the scene text beside the label, so it must be a complete JSON
    // member, name and braces included, without a trailing comma.
    void LoadLabelWith(const std::string& component) const {
        LoadScene(R"([{"name": "Clock", "rect": {}, "components": {"StyledLabel": {}, )" + component + "}}]");
    }
    static std::string Shown() { return Get<StyledLabel>("Clock").text; }
    // Keeps today's date and replaces the time of day, so the clock may also go back.
    void SetTime(DateTime::duration sinceMidnight) {
        TheClock().SetNow(std::chrono::floor<std::chrono::days>(TheClock().Now()) + sinceMidnight);
    }
};

TEST_F(TimersTest, CountdownDropsDaysEndsOnZerosAndActsOnce) {
    LoadLabelWith(R"("CountDownView": {"Txt": "."})");
    auto& view = Get<CountDownView>("Clock");
    int ends = 0;
    // 26 hours and 90 seconds lose their full day and leave 02:01:30. The callback adds 100, so it
    // would stand out if it still ran after the next countdown has replaced this one.
    view.StartCountDown(TheClock().Now() + 26h + 90s, [&] { ends += 100; });
    EXPECT_EQ(Shown(), "02:01:30");
    view.StartCountDown(TheClock().Now() + 2s, [&] { ++ends; });
    Wait(5);
    EXPECT_EQ(ends, 1);
    // A moment already past shows zeros instead of a negative time and still runs its callback,
    // which brings the count to 2.
    view.StartCountDown(TheClock().Now() - 1h, [&] { ++ends; });
    EXPECT_EQ(Shown(), "00:00:00");

    SetTime(24h - 3s);
    view.StartCountDownToNextDay([&] { ++ends; });
    Wait(1);
    EXPECT_EQ(Shown(), "00:00:02");
    Wait(5);
    // One end each for the 2 second countdown, the past moment and midnight; a countdown that
    // acted again after its end would give more.
    EXPECT_EQ(ends, 3);
}

TEST_F(TimersTest, LabelCountsToMidnight) {
    SetTime(22h);
    LoadLabelWith(R"("CountDownToNextDayScript": {})");
    EXPECT_EQ(Shown(), "02:00:00");
    Wait(1);
    EXPECT_EQ(Shown(), "01:59:59");
}

TEST_F(TimersTest, SubscriptionCountdownShowsDays) {
    SetTime(22h);
    PlayerDataController::PlayerData().Subscriptions.SetItem(0, VarnExtensions::GetEpochDate() + 2);
    LoadLabelWith(R"("SubscriptionCountDownView": {"Text": "."})");
    // The end is the start of the day after tomorrow: 2 hours to midnight and one whole day more.
    // The day part disappears once the end has passed.
    EXPECT_EQ(Shown(), "1DAYS-02:00:00");
    TheClock().SetNow(TheClock().Now() + 72h);
    Wait(1);
    EXPECT_EQ(Shown(), "00:00:00");
}

TEST_F(TimersTest, OnlineGiftsComeOneAfterAnotherUntilTheDayIsDone) {
    LoadScene(
        R"([{"name": "Clock", "rect": {}, "components": {"StyledLabel": {}, "CountDownOnlineGift": {"StartAutomatically": true}}},
                  {"name": "Badge", "components": {"NotifyChecker": {"notifies": ["OnlineGift"]}}}])");
    TimerController& timers = *ServiceManager::GetService<TimerController>();
    const auto isBadgeOn = [] { return Object("Badge").IsActive(); };
    timers.StartCounting();
    Wait(19);
    // Asking too early changes nothing: the first gift takes 60 seconds, and after 19 of them 41
    // are still to go.
    timers.NextOnlineGift();
    EXPECT_EQ(Shown(), "00:41");
    // The stored time lags behind the running one, here 10 of 19 seconds.
    EXPECT_EQ(StoredSettings::GetInt("OnlineGiftTimer"), 10);
    EXPECT_FALSE(isBadgeOn());

    Wait(41);
    EXPECT_TRUE(isBadgeOn());
    EXPECT_FALSE(Object("Clock").IsActive());
    // Taking the first gift starts the wait for the second, 300 seconds, and puts out the badge
    // until then.
    timers.NextOnlineGift();
    EXPECT_EQ(Shown(), "05:00");
    EXPECT_FALSE(isBadgeOn());

    Wait(300);
    timers.NextOnlineGift();
    EXPECT_TRUE(PlayerDataController::PlayerDailyData().FinishOnlineGift());
    EXPECT_FALSE(isBadgeOn());
}

TEST_F(TimersTest, BadgeFollowsItsChildrenUntilItIsVisited) {
    LoadScene(R"([{"name": "Menu", "components": {"NotifyChecker": {"notifyCheckers": ["Boxes"]}}},
                  {"name": "Boxes", "components": {"NotifyChecker": {"notifies": ["Spin", "SpaceBox"]}}}])");
    auto& menu = Get<NotifyChecker>("Menu");
    EXPECT_FALSE(menu.IsRunning());
    // The claim alone switches on the badge that watches for the box; the menu, which watches that
    // badge, is then asked explicitly.
    PlayerDataController::PlayerData().Claim(Product(Quantity::SpaceBox, 1), false, false);
    EXPECT_TRUE(Object("Boxes").IsActive());
    menu.CheckNotify();
    EXPECT_TRUE(menu.IsRunning());
    menu.SetOpened();
    EXPECT_FALSE(menu.IsRunning());

    Get<NotifyChecker>("Boxes").notifies = {NotifyEnum::All};
    // The menu asks its children, so the error of the child comes out through the menu's own
    // check.
    EXPECT_THROW(menu.CheckNotify(), ArgumentOutOfRangeError);
    EXPECT_THAT(TakeErrors(), ElementsAre("cannot notify all"));
    // A checker listed among its own children would ask itself without end, so this is refused
    // with an error.
    menu.notifyCheckers = {&menu};
    EXPECT_THAT(ErrorOf([&] { menu.CheckNotify(); }), HasSubstr("among its own"));
}

}  // namespace
}  // namespace quoits

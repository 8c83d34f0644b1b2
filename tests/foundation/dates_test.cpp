/*
 * Sets the clock to chosen local dates and checks day and week numbers, weekday arithmetic, stamps
 * and the daily checker. The clock is moved between calls, so each result must follow the current
 * time.
 */
#include "foundation/dates.h"

#include "foundation/date_time_checker.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using namespace std::chrono;
using namespace VarnExtensions;

class Dates : public EngineTest {
protected:
    // Noon by default, well away from the midnight at which the day changes.
    void SetToday(year_month_day date, seconds time = 12h) { TheClock().SetNow(local_days(date) + time); }
};

TEST_F(Dates, TheDayNumberChangesAtLocalMidnight) {
    SetToday(1970y / 12 / 31, 24h - 1s);
    EXPECT_EQ(GetEpochDate(), 364);
    SetToday(1971y / 1 / 1, 0s);
    EXPECT_EQ(GetEpochDate(), 365);
}

TEST_F(Dates, AWeekRunsFromMondayToSundayEvenAcrossNewYear) {
    // The week belongs to the year that holds most of its days: 30 December 2024 is a Monday whose
    // week lies mostly in 2025, so it is week 1.
    const std::pair<year_month_day, int> cases[] = {
        {2020y / 12 / 27, 52}, {2020y / 12 / 28, 53}, {2021y / 1 / 3, 53},
        {2021y / 1 / 4, 1},    {2024y / 12 / 30, 1},
    };
    for (const auto& [date, week] : cases) {
        SetToday(date);
        EXPECT_EQ(GetEpochWeek(), week);
    }
}

TEST_F(Dates, NextIsStrictlyLaterAndKeepsTheTimeOfDay) {
    const DateTime monday = local_days(2024y / 1 / 1) + 9h;
    EXPECT_TRUE(Next(monday, Tuesday) == monday + days(1));
    EXPECT_TRUE(Next(monday, Sunday) == monday + days(6));
    // From a Monday, the next Monday is a full week away, never the same day.
    EXPECT_TRUE(Next(monday, Monday) == monday + days(7));
}

TEST_F(Dates, StampsCountFromTheirOwnOrigins) {
    // Year times 1000 plus the day of the year: 1 February is day 32. The hour is dropped.
    EXPECT_EQ(MyArrayExtensions::ToEpoch(local_days(2024y / 2 / 1) + 23h), 2024032);
    EXPECT_EQ(TotalSeconds(local_days(1970y / 1 / 2) + 500ms), 86400.5);
}

TEST_F(Dates, ACheckLastsForTheDayAndOnlyTheFirstSetsTheStart) {
    const DateTimeChecker checker("Bonus");
    SetToday(2024y / 3 / 1);
    EXPECT_FALSE(checker.Haskey());
    checker.Check();
    EXPECT_FALSE(checker.IsUnChecked());
    EXPECT_EQ(checker.DaysFromStartDate(), 0);

    SetToday(2024y / 3 / 3);
    EXPECT_TRUE(checker.IsUnChecked());
    // A start date exists by now, so neither this check nor the call with false moves it, and two
    // days are counted from 1 March.
    checker.Check();
    checker.SetCurrentAsStartDate(false);
    EXPECT_EQ(checker.DaysFromStartDate(), 2);

    // Moves the last check back a day, so today counts as unchecked again.
    checker.Back1Day();
    EXPECT_TRUE(checker.IsUnChecked());
    checker.SetCurrentAsStartDate(true);
    EXPECT_EQ(checker.DaysFromStartDate(), 0);
}

}  // namespace
}  // namespace quoits

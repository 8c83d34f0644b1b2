/*
 * Reads the clock and derives day numbers, week numbers and the time left today. `DayOf` floors
 * rather than truncates, so a time before 1970 also falls on its own day.
 */
#include "foundation/dates.h"

namespace quoits {
namespace {

using std::chrono::days;
using std::chrono::local_days;
using std::chrono::weekday;

local_days DayOf(DateTime dateTime) {
    return std::chrono::floor<days>(dateTime);
}

std::chrono::year YearOf(local_days day) {
    return std::chrono::year_month_day(day).year();
}

int DaysSinceNewYear(local_days day) {
    return static_cast<int>((day - local_days(YearOf(day) / std::chrono::January / 1)).count());
}

}  // namespace

local_days Today() {
    return DayOf(Use<Clock>().Now());
}

DateTime::duration TimeLeftToday() {
    // One reading serves both uses, so midnight cannot pass between them.
    const DateTime now = Use<Clock>().Now();
    return DayOf(now) + days(1) - now;
}

int VarnExtensions::GetEpochDate() {
    return static_cast<int>(Today().time_since_epoch().count());
}

int VarnExtensions::GetEpochWeek() {
    const local_days today = Today();
    // The weekday difference runs from 0 to 6, so Sunday goes back six days. For Friday 1 January
    // 2027 the Thursday is 31 December 2026, 364 days after New Year, which gives week 53.
    const local_days thursday = today - (weekday(today) - std::chrono::Monday) + days(3);
    return DaysSinceNewYear(thursday) / 7 + 1;
}

double VarnExtensions::TotalSeconds(DateTime dateTime) {
    return std::chrono::duration<double>(dateTime.time_since_epoch()).count();
}

DateTime VarnExtensions::Next(DateTime from, weekday dayOfWeek) {
    // Counting from tomorrow puts a request for the weekday of `from` seven days ahead.
    const DateTime tomorrow = from + days(1);
    return tomorrow + (dayOfWeek - weekday(DayOf(tomorrow)));
}

int MyArrayExtensions::ToEpoch(DateTime dateTime) {
    const local_days day = DayOf(dateTime);
    return static_cast<int>(YearOf(day)) * 1000 + DaysSinceNewYear(day) + 1;
}

}  // namespace quoits

#pragma once

#include <chrono>

#include "engine/ports/clock.h"

namespace quoits {

/// The local date, as the moment at which it began.
std::chrono::local_days Today();

/// Up to the next local midnight.
DateTime::duration TimeLeftToday();

namespace VarnExtensions {

/// Today's day number: whole days from 1970-01-01 to the local date.
int GetEpochDate();

/// This week's number within its year, 1 to 53. Weeks start on Monday and belong to the year of their
/// Thursday (ISO 8601), so New Year never cuts one short.
int GetEpochWeek();

/// Seconds from 1970-01-01 00:00 on the same clock, with no regard to time zones.
double TotalSeconds(DateTime dateTime);

/// The first such weekday after the day of `from`, at the same time of day.
DateTime Next(DateTime from, std::chrono::weekday dayOfWeek);

}  // namespace VarnExtensions

namespace MyArrayExtensions {

/// The compact day stamp: 1 February 2024 is 2024032.
int ToEpoch(DateTime dateTime);

}  // namespace MyArrayExtensions
}  // namespace quoits

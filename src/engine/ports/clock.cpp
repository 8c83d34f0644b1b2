/*
 * Writes a time as fixed-width text down to whole seconds, dropping any fraction.
 */
#include "engine/ports/clock.h"

#include <fmt/core.h>

namespace quoits {

std::string ToText(DateTime time) {
    // Rounds towards the earlier day, so that even before 1970 the time of day is not negative.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(time - day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

}  // namespace quoits

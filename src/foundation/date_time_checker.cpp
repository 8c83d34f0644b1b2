/*
 * Keeps two day numbers in the stored settings, the last day done under the key and the start day
 * under a key derived from it. The object holds nothing but the key, so its methods can be const,
 * and checkers with equal keys share their days.
 */
#include "foundation/date_time_checker.h"

#include "engine/ports/stored_settings.h"
#include "engine/reflect/describe.h"
#include "foundation/dates.h"

namespace quoits {

const bool DateTimeChecker::kDescribed =
    (Description<DateTimeChecker>("DateTimeChecker").Field<&DateTimeChecker::_key>("_key"), true);

int DateTimeChecker::EpochDate() {
    return VarnExtensions::GetEpochDate();
}

bool DateTimeChecker::Haskey() const {
    return StoredSettings::HasKey(_key);
}

int DateTimeChecker::GetLastDate() const {
    return StoredSettings::GetInt(_key);
}

bool DateTimeChecker::IsUnChecked() const {
    return GetLastDate() < EpochDate();
}

void DateTimeChecker::Check() const {
    // Has to come before the write below, which makes `Haskey` true.
    if (!Haskey()) SetStartDate();
    StoredSettings::SetInt(_key, EpochDate());
}

void DateTimeChecker::Back1Day() const {
    StoredSettings::SetInt(_key, EpochDate() - 1);
}

void DateTimeChecker::SetStartDate(int epochDate) const {
    StoredSettings::SetInt(_keyStartDate(), epochDate);
}

void DateTimeChecker::SetCurrentAsStartDate(bool forced) const {
    if (forced || !StoredSettings::HasKey(_keyStartDate())) SetStartDate();
}

// Without a stored start date, this is today's whole day number.
int DateTimeChecker::DaysFromStartDate() const {
    return EpochDate() - StoredSettings::GetInt(_keyStartDate());
}

}  // namespace quoits

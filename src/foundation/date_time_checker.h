#pragma once

#include <string>
#include <utility>

namespace quoits {

/// Remembers in the stored settings on which day something was last done, and on which day first. Days are
/// the day numbers of `VarnExtensions::GetEpochDate`; one that was never stored reads as 0.
class DateTimeChecker {
public:
    DateTimeChecker() = default;
    explicit DateTimeChecker(std::string key) : _key(std::move(key)) {}

    static int EpochDate();

    bool Haskey() const;
    int GetLastDate() const;
    /// Whether the last check was before today.
    bool IsUnChecked() const;
    /// Marks today as done. The first check also sets the start date.
    void Check() const;
    /// Marks yesterday as the last day done.
    void Back1Day() const;

    void SetStartDate(int epochDate = EpochDate()) const;
    /// Unless `forced`, a start date that is already set stays.
    void SetCurrentAsStartDate(bool forced) const;
    int DaysFromStartDate() const;

private:
    static const bool kDescribed;

    std::string _keyStartDate() const { return _key + "StartDate"; }

    std::string _key;
};

}  // namespace quoits

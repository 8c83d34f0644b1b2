#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/base/static.h"
#include "engine/reflect/type.h"

namespace quoits {

/// A file of the data folder that holds one record as JSON.
struct RecordFile {
    std::string_view name;

    std::filesystem::path Path() const;
    /// Fills `record`; a member that the file lacks, or has with the wrong type, stays as it is. False, and
    /// nothing filled, when the file is missing, unreadable or damaged. A damaged one is set aside.
    bool Read(const Value& record) const;
    void Write(const Value& record) const;
};

/// The file of a record that is good for one day or one week. A stored setting, its stamp, says which.
class PeriodFile : public RecordFile {
public:
    constexpr PeriodFile(std::string_view fileName, std::string_view stampKey, int (*currentPeriod)())
        : RecordFile{fileName}, _stampKey(stampKey), _currentPeriod(currentPeriod) {}

    /// Whether there is no record of the current period.
    bool IsOver();
    /// Makes `record` that of the current period.
    void Begin(const Value& record);

private:
    std::string_view _stampKey;
    int (*_currentPeriod)();
    /// Stands in for the stamp while the file is unreadable.
    Static<std::optional<int>> _periodInMemory;
};

}  // namespace quoits

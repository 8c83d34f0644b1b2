#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/enum.h"

namespace quoits {

enum class EventEnum { NONE = -1, FatherDay = 0, SuperFatherDay = 1 };
BOOST_DESCRIBE_ENUM(EventEnum, NONE, FatherDay, SuperFatherDay)

/// A seasonal event that an operator switches on for some days.
struct RemoteConfigEvent {
    quoits::EventEnum EventEnum = quoits::EventEnum::FatherDay;
    /// The day number of its first day.
    int StartEpochData = 0;
    int ActiveDays = 0;
    bool OnlyTest = false;

    int EndEpochDate() const { return StartEpochData + ActiveDays; }

    /// "0,18000,7": without `OnlyTest`.
    std::string ToSerialized() const;
    static RemoteConfigEvent FromSerialized(std::string_view text);
};

struct RemoteConfigEventData {
    std::vector<RemoteConfigEvent> Events;
};

}  // namespace quoits

/*
 * Converts a seasonal event to and from a compact line of three comma-separated numbers.
 */
#include "services/remote_config_event.h"

#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/text/format.h"

namespace quoits {

QUOITS_TYPE(RemoteConfigEvent, void, EventEnum, StartEpochData, ActiveDays, OnlyTest);
QUOITS_TYPE(RemoteConfigEventData, void, Events);

std::string RemoteConfigEvent::ToSerialized() const {
    return fmt::format("{0},{1},{2}", static_cast<int>(EventEnum), StartEpochData, ActiveDays);
}

RemoteConfigEvent RemoteConfigEvent::FromSerialized(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ',');
    // The order must match `ToSerialized`. Fields after the third are ignored, and `OnlyTest`
    // comes back false whatever it was before.
    return {static_cast<quoits::EventEnum>(ParseInt(At(parts, 0))), ParseInt(At(parts, 1)),
            ParseInt(At(parts, 2))};
}

}  // namespace quoits

#pragma once

#include <string>
#include <vector>

#include "support/memory_storage.h"

namespace quoits {

/// A services.json that fetches its remote values from `address`.
std::string ServicesFetchingFrom(std::string_view address);

/// The journal of events, a line each: `analytics play_level {"level_name":1}`, without the braces when they
/// are empty.
std::vector<std::string> EventsOn(const MemoryDisk& disk);

/// A PNG for a promoted tile: `frames` cells of as many colours, ten to a row.
std::string TileSheet(int frames);

}  // namespace quoits

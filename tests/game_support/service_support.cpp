/*
 * Builds inputs for service tests and reads back their results: a config as JSON, an event journal
 * turned into short text lines, and a sheet of coloured cells as a PNG.
 */
#include "game_support/service_support.h"

#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/reflect/json.h"
#include "engine/render/texture.h"

namespace quoits {

std::string ServicesFetchingFrom(std::string_view address) {
    return Json{{"remoteConfigUrl", address}}.dump();
}

std::vector<std::string> EventsOn(const MemoryDisk& disk) {
    std::vector<std::string> events;
    std::istringstream journal(disk.Content("events.jsonl"));
    for (std::string line; std::getline(journal, line);) {
        const Json event = Json::parse(line);
        const Json& params = event.at("params");
        events.push_back(fmt::format("{} {}{}", event.at("service").get<std::string>(),
                                     event.at("name").get<std::string>(),
                                     params == Json::object() ? "" : " " + params.dump()));
    }
    return events;
}

std::string TileSheet(int frames) {
    constexpr int kColumns = 10;
    constexpr int kCell = 16;
    // Rounds up: 11 frames give (11 + 9) / 10 = 2 rows, and 10 frames give 1.
    const int rows = (frames + kColumns - 1) / kColumns;
    Texture sheet({kColumns * kCell, rows * kCell});
    for (int i = 0; i < frames; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(frames);
        const std::vector<Color> cell(std::size_t{kCell} * kCell, {share, 0.7F, 1 - share, 1});
        // The row is flipped: with 11 frames, frame 0 goes to cell (0, 1) and frame 10 to cell (0,
        // 0).
        sheet.SetPixels(Vec2Int(i % kColumns, rows - 1 - i / kColumns) * kCell, {kCell, kCell}, cell);
    }
    return sheet.ToPng();
}

}  // namespace quoits

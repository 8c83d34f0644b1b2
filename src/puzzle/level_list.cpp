/*
 * Writes levels as JSON and reads them back; when read, a level's place comes from the order of
 * the list, not from its id.
 */
#include "puzzle/level_list.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"

namespace quoits::puzzle {

std::string FormatLevelList(std::span<const Board> levels) {
    std::vector<std::string> lines;
    for (const Board& level : levels) {
        // `lines.size()` is read before the push, so the ids run 0, 1, 2.
        lines.push_back(
            fmt::format(R"({{"id":{},"data":[{}]}})", lines.size(), fmt::join(level.ToCells(), ",")));
    }
    return fmt::format("{{\"levels\":[\n{}\n]}}\n", fmt::join(lines, ",\n"));
}

std::vector<Board> ParseLevelList(std::string_view text) {
    try {
        const auto list = nlohmann::json::parse(text);
        std::vector<Board> levels;
        for (const auto& level : list.at("levels")) {
            levels.push_back(Board::FromCells(level.at("data").get<std::vector<int>>()));
        }
        return levels;
    } catch (const nlohmann::json::exception& error) {
        // A missing key or a value of the wrong type ends here, as broken JSON does.
        throw FormatError("not a level list: {}", error.what());
    }
}

}  // namespace quoits::puzzle

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/board.h"

namespace quoits::puzzle {

/// The text of assets/levels.json: one level to a line, with its index as its id.
std::string FormatLevelList(std::span<const Board> levels);

/// Raises an error on a text that is not a level list.
std::vector<Board> ParseLevelList(std::string_view text);

}  // namespace quoits::puzzle

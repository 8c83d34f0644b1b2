#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quoits {

/// Answers the game's command line as other programs answer theirs, before anything of the game starts:
/// `--help` or `-h` shows the usage and `--version` the program's name and `version`, on `out`; anything else
/// is refused, with the usage, on `errors`. The options are taken in their order, and `--` ends them.
///
/// Returns the exit status when the program ends there, and nothing when the game is to be played.
std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, std::string_view version,
                                     std::ostream& out, std::ostream& errors);

/// The same, on standard output and standard error.
std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, std::string_view version);

}  // namespace quoits

/*
 * Decides from the arguments alone whether the program answers and exits or goes on to play. The
 * loop returns at the first argument other than a leading `--`, so the game is played only for no
 * arguments or a lone `--`. For the same reason `--help --nonsense` shows the help and never looks
 * at the second option.
 */
#include "app/command_line.h"

#include <cstdlib>
#include <iostream>

namespace quoits {
namespace {

/// As getopt's callers exit on a command line they cannot use.
constexpr int kUsageStatus = 2;

constexpr std::string_view kUsage =
    "Usage: quoits [--help | --version]\n"
    "Plays Quoits, a colour-sorting puzzle, in a window; each move is saved as it is made.\n"
    "\n"
    "  -h, --help  shows this and exits\n"
    "  --version   shows the version and exits\n";

int Refuse(std::ostream& errors, std::string_view what, std::string_view argument) {
    errors << "quoits: " << what << " '" << argument << "'\n" << kUsage;
    return kUsageStatus;
}

/// A write to a closed pipe or a full disk is a failure, as the answer is lost.
int Answer(std::ostream& out, std::ostream& errors, std::string_view text) {
    // Flushing forces buffered text out, so a failed write shows in the stream before the status
    // is chosen.
    if (out << text << std::flush) return EXIT_SUCCESS;
    errors << "quoits: the answer could not be written\n";
    return EXIT_FAILURE;
}

}  // namespace

std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, std::string_view version,
                                     std::ostream& out, std::ostream& errors) {
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // This test has to come first: an empty argument or a lone `-` is too short to be an
        // option, and in `-- --help` the second argument is refused because the options have
        // ended.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            return Refuse(errors, "unexpected argument", argument);
        }
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            return Answer(out, errors, kUsage);
        } else if (argument == "--version") {
            return Answer(out, errors, "quoits " + std::string(version) + "\n");
        } else {
            return Refuse(errors, "unknown option", argument);
        }
    }
    return std::nullopt;
}

std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, std::string_view version) {
    return AnswerCommandLine(arguments, version, std::cout, std::cerr);
}

}  // namespace quoits

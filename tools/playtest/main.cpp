/*
 * Plays the game by commands from standard input. Each line gets one line of answer on standard
 * output, flushed at once so that a program at the other end can wait for it, while the log goes
 * to standard error.
 */
#include <cstdlib>
#include <iostream>

#include "playtest/playtest.h"

namespace quoits {
namespace {

constexpr std::string_view kUsage =
    "Usage: playtest --data DIR [--size 540x960] [--seed N] [--date 2026-03-02T12:00:00] [--assets DIR] "
    "[--scene NAME]\n";

int Run(const Arguments& arguments) {
    const LogListener log(Log::PrintToStandardError);
    PlaytestOptions options;
    if (!Guard([&] { options = PlaytestOptions::Parse(arguments); })) {
        std::cerr << kUsage;
        return EXIT_FAILURE;
    }
    const bool ranThrough = Guard([&] {
        Playtest playtest(options);
        // HasQuit is tested first, so that after a quit no further line is waited for. The end of
        // the input leaves the loop too, and the Quit below covers both.
        for (std::string line; !playtest.HasQuit() && std::getline(std::cin, line);) {
            std::cout << playtest.Answer(line) << '\n' << std::flush;
        }
        playtest.Quit();
    });
    return ranThrough ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace quoits

int main(int argc, char** argv) {
    return quoits::Run(quoits::Arguments(std::vector<std::string>(argv + 1, argv + argc)));
}

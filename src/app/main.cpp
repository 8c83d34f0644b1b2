/*
 * Lets the command line answer first, and opens the desktop game only when no status comes back.
 */
#include "app/command_line.h"
#include "platform/desktop.h"

int main(int argc, char** argv) {
    if (const auto status = quoits::AnswerCommandLine({argv + 1, argv + argc}, QUOITS_VERSION))
        return *status;
    return quoits::RunOnDesktop({.title = "Quoits", .icon = "art/window_icon.svg", .firstScene = "Intro"});
}

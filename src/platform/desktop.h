#pragma once

#include <string>

namespace quoits {

struct DesktopApplication {
    std::string title;
    /// The path of an asset.
    std::string icon;
    std::string firstScene;
};

/// Runs the application in a window until it is closed, and returns the exit status. Whatever keeps it from
/// starting is said on standard error.
int RunOnDesktop(const DesktopApplication& application);

}  // namespace quoits

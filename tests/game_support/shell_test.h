#pragma once

#include <string_view>

#include "game_support/kernel_test.h"
#include "ui/screen_root.h"

namespace quoits {

/// The kernel and the scene tests/fixtures/scenes/Shell.json, with its play screen showing.
class ShellTest : public KernelTest {
protected:
    ShellTest();

    static ScreenRoot& Shell() { return *ScreenRoot::Instance; }
    /// Whether the object is switched on all the way up.
    static bool IsOn(std::string_view name) { return Object(name).IsActiveInHierarchy(); }
    int TimesHeard(std::string_view clip);
};

}  // namespace quoits

#include "platform/desktop.h"

int main() {
    return quoits::RunOnDesktop({.title = "Quoits", .icon = "art/window_icon.svg", .firstScene = "Intro"});
}

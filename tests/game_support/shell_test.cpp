/*
 * Loads the Shell scene, shows its play screen and waits 0.6 seconds before a test begins;
 * recorded sounds are counted by clip name.
 */
#include "game_support/shell_test.h"

#include <algorithm>

namespace quoits {

ShellTest::ShellTest() {
    Scenes::Load("Shell");
    Shell().ShowScreenAsObservable<PlayScreen>(false).Subscribe();
    Wait(0.6);
}

int ShellTest::TimesHeard(std::string_view clip) {
    return static_cast<int>(std::ranges::count(TheAudio().effects, clip, &RecordingAudio::Effect::clip));
}

}  // namespace quoits

/*
 * Measures frame time and draws it above a line of settings. `OnFrame` updates the smoothed time
 * that `OnGui` prints, in the places that `OnFirstFrame` worked out. The load time and the message
 * are static, so all panels show the same ones.
 */
#include "foundation/fps_display.h"

#include "engine/ports/display.h"
#include "engine/reflect/describe.h"
#include "engine/rx/time.h"
#include "engine/text/format.h"

namespace quoits {
namespace {

constexpr float kSmoothing = 0.1F;
constexpr int kLinesToScreen = 50;
constexpr Color kTextColor{0, 1, 0.5F, 1};
/// The main loop keeps its own pace and never waits for the display.
constexpr int kVSyncCount = 0;

struct LastMessage {
    std::string text = "null";
};

Static<LastMessage> message;

Rect LineAt(Vec2 corner) {
    return {corner, corner + Vec2(ScreenSize().x, ScreenSize().y / kLinesToScreen)};
}

}  // namespace

QUOITS_TYPE(FPSDisplay, GuiPanel, SetTargetFPS, TargetFPS);

// The reference is writable: assigning through it changes the text of the next draw.
std::string& FPSDisplay::Message() {
    return message->text;
}

std::string FPSDisplay::FrameTimeText() const {
    // A smoothed time of 0.02 reads "20.0 ms (50 fps)". The test avoids a division by zero before
    // the first measurement.
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0);
}

std::string FPSDisplay::SettingsText() {
    return fmt::format("targetFps:{0} - vSyncCount:{1} - LoadTime:{2} -Message:{3}", Time::FrameRateCap(),
                       kVSyncCount, FormatNumber(*thisTime - *startTime, "0.###"), Message());
}

void FPSDisplay::OnFirstFrame() {
    if (SetTargetFPS) Time::SetFrameRateCap(TargetFPS);
    _rect = LineAt({20, 0});
    _rect2 = LineAt({20, 40});
}

void FPSDisplay::OnFrame() {
    // Moves a tenth of the way to the newest frame: 0.020 followed by a frame of 0.030 gives
    // 0.021.
    deltaTime += (Time::UnscaledDelta() - deltaTime) * kSmoothing;
}

void FPSDisplay::OnGui(Gui& gui) {
    // A screen 1080 high gives 21, the fraction being dropped.
    const int linePixels = ScreenSize().y / kLinesToScreen;
    const GuiStyle style{.fontSize = static_cast<float>(linePixels), .textColor = kTextColor};
    gui.Label(_rect, FrameTimeText(), style);
    gui.Label(_rect2, SettingsText(), style);
}

}  // namespace quoits

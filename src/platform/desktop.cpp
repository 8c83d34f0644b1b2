#include "platform/desktop.h"

#include <cstdlib>
#include <random>
#include <thread>

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/ports/input.h"
#include "engine/render/texture.h"
#include "engine/rx/time.h"
#include "engine/scene/scenes.h"
#include "engine/text/font.h"
#include "platform/data_folder.h"
#include "platform/display/window_display.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_device.h"
#include "platform/setup.h"
#include "platform/system_clock.h"

namespace quoits {
namespace {

constexpr int kIconPixels = 128;
/// A minimised game only has its ports to attend to.
constexpr double kMinimisedFrameSeconds = 0.5;

/// Sleeps away what is left of each frame. A late frame is not made up for by hurrying the next.
class FramePacer {
public:
    void Wait(int framesPerSecond) {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
        _due = std::max(_due + period, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(_due);
    }

private:
    std::chrono::steady_clock::time_point _due;
};

void Play(Engine& engine, const WindowDisplay& window) {
    FramePacer pacer;
    for (engine.Frame(); !window.IsCloseRequested(); engine.Frame()) {
        engine.SetMinimised(!window.IsVisible());
        engine.SetWindowFocused(window.HasFocus());
        if (window.IsVisible()) {
            pacer.Wait(Time::FrameRateCap());
        } else {
            window.WaitForEvent(kMinimisedFrameSeconds);
        }
    }
    engine.Quit();
}

void Run(const DesktopApplication& application) {
    Ports ports;
    ports.Provide<Clock, SystemClock>();
    ProvideContentPorts(ports, {ShippedAssetsFolder()}, std::random_device()());
    ProvideOutsidePorts(ports, DefaultDataFolder());
    auto& window = ports.Provide<Display, WindowDisplay>(application.title);
    ports.Provide<Input>();
    ports.Provide<Audio, SdlAudio>();
    ports.Provide<Device, SdlDevice>();

    Engine engine(ports);
    Font::RequireDefault();
    window.SetIcon(Texture::FromText(application.icon).ToPicture()->Rasterise(kIconPixels, kUnitRect).bitmap);
    Scenes::Load(application.firstScene);
    Play(engine, window);
}

}  // namespace

int RunOnDesktop(const DesktopApplication& application) {
    const LogListener log(Log::PrintToStandardError);
    const bool ran = Guard([&] { Run(application); });
    // SDL asks for this even after each port has quit its own subsystem.
    SDL_Quit();
    return ran ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace quoits

#include "platform/desktop.h"

#include <cstdlib>
#include <random>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/ports/input.h"
#include "engine/render/texture.h"
#include "engine/rx/time.h"
#include "engine/scene/scenes.h"
#include "engine/text/font.h"
#include "platform/data_folder.h"
#include "platform/display/kept_rasters.h"
#include "platform/display/window_display.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_device.h"
#include "platform/setup.h"
#include "platform/system_clock.h"

namespace quoits {
namespace {

constexpr int kIconPixels = 128;
/// Rasters are large and live for a moment. glibc would raise its threshold for mapping a block of its own to
/// the largest it has freed, and then keep freed rasters resident.
constexpr int kMappedBlockBytes = 128 * 1024;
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

    /// After a sleep of its own, the loop goes on from now.
    void Restart() { _due = std::chrono::steady_clock::now(); }

private:
    std::chrono::steady_clock::time_point _due;
};

/// The drawings of a start are kept for the next until the game first comes to rest, or for this long.
constexpr auto kLongestStart = std::chrono::seconds(10);

/// Goes on from the first frame. While nothing moves, it sleeps until input or the next due timer.
void Play(Engine& engine, const WindowDisplay& window, KeptRasteriser& rasters) {
    FramePacer pacer;
    const auto began = std::chrono::steady_clock::now();
    while (!window.IsCloseRequested()) {
        engine.SetMinimised(!window.IsVisible());
        engine.SetWindowFocused(window.HasFocus());
        if (!window.IsVisible()) {
            window.WaitForEvent(kMinimisedFrameSeconds);
        } else if (const double still = engine.SecondsStill(); still > 1.0 / Time::FrameRateCap()) {
            rasters.StopKeeping();
            window.WaitForEvent(still);
            engine.Slept();
            pacer.Restart();
        } else {
            pacer.Wait(Time::FrameRateCap());
        }
        engine.Frame();
        if (std::chrono::steady_clock::now() - began > kLongestStart) rasters.StopKeeping();
    }
    engine.Quit();
}

/// False when another copy of the game has the data folder: a second start from the menu would seem to do
/// nothing, so a box says so (one that needs no window of ours).
bool ProvideOutsidePortsOrTell(Ports& ports, const std::string& title) {
    try {
        ProvideOutsidePorts(ports, DefaultDataFolder());
        return true;
    } catch (const HeldElsewhereError& error) {
        Log::Exception(error);
        const std::string message = fmt::format("{} is already running.", title);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr);
        return false;
    }
}

/// False when it did not start.
bool Run(const DesktopApplication& application) {
    Ports ports;
    ports.Provide<Clock, SystemClock>();
    ProvideContentPorts(ports, {ShippedAssetsFolder()}, std::random_device()());
    auto& rasters = ports.Provide<Rasteriser, KeptRasteriser>(Use<Rasteriser>(), DefaultCacheFolder());
    if (!ProvideOutsidePortsOrTell(ports, application.title)) return false;
    auto& window = ports.Provide<Display, WindowDisplay>(application.title);
    ports.Provide<Input>();
    ports.Provide<Audio, SdlAudio>();
    ports.Provide<Device, SdlDevice>();

    Engine engine(ports);
    Font::RequireDefault();
    Scenes::Load(application.firstScene);
    engine.Frame();
    // Only the window's frame shows the icon, and the player waits for what is inside.
    window.SetIcon(Texture::FromText(application.icon).ToPicture()->Rasterise(kIconPixels, kUnitRect).bitmap);
    Play(engine, window, rasters);
    return true;
}

}  // namespace

int RunOnDesktop(const DesktopApplication& application) {
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
    // The threads that rasterise would each get a pool of their own, which keeps what they freed.
    mallopt(M_ARENA_MAX, 1);
    const LogListener log(Log::PrintToStandardError);
    bool started = false;
    const bool ran = Guard([&] { started = Run(application); }) && started;
    // SDL asks for this even after each port has quit its own subsystem.
    SDL_Quit();
    return ran ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace quoits

#include "platform/display/window_display.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "engine/ports/input.h"
#include "platform/display/sdl_painter.h"

namespace quoits {
namespace {

constexpr Vec2Int kPhoneSize{540, 960};
constexpr Vec2Int kSmallestSize{180, 320};
/// Leaves room for the title bar and a panel.
constexpr float kDesktopShare = 0.9F;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

/// Where the player has not chosen SDL's driver, those of the desktops that DISPLAY and WAYLAND_DISPLAY name,
/// in SDL's order: left to choose, SDL passes over a desktop that does not answer for a driver that shows
/// nothing, and forgets why. Null, where neither is set, leaves the choice to SDL.
const char* DesktopDrivers() {
    if (IsSet("SDL_VIDEODRIVER")) return nullptr;
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (x11 && wayland) return "x11,wayland";
    if (x11) return "x11";
    return wayland ? "wayland" : nullptr;
}

/// Says with SDL's reason which desktop did not answer.
SdlVideo StartDesktopVideo() {
    try {
        return SdlVideo(DesktopDrivers());
    } catch (const Error& error) {
        std::string named;
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
            if (IsSet(variable)) {
                named += fmt::format("{}{}={}", named.empty() ? "" : ", ", variable, std::getenv(variable));
            }
        }
        if (named.empty()) throw;
        throw Error("{} ({})", error.what(), named);
    }
}

/// SDL falls back to a driver that shows nothing, without a word.
void RequireDesktop() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        if (IsSet("SDL_VIDEODRIVER")) {
            throw Error(
                "there is no display to open a window on: SDL_VIDEODRIVER chose '{}', which shows nothing",
                driver);
        }
        throw Error("there is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
}

/// The phone's own size, or a whole multiple on a very large desktop, or less on a small one.
Vec2Int SizeForDesktop() {
    RequireDesktop();
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kPhoneSize;
    const Vec2 room = Vec2(desktop.w, desktop.h) * kDesktopShare / Vec2(kPhoneSize);
    const float scale = std::min(room.x, room.y);
    return glm::max(Vec2Int(Vec2(kPhoneSize) * (scale < 1 ? scale : std::floor(scale))), kSmallestSize);
}

/// Whether the kernel offers a graphics processor to draw with, as a render node, where that is how one is
/// offered. Elsewhere there is taken to be one.
bool HasGraphicsProcessor() {
#ifdef __linux__
    std::error_code error;
    for (const auto& node : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (node.path().filename().string().starts_with("renderD")) return true;
    }
    return false;
#else
    return true;
#endif
}

/// The renderer's flags for this desktop. With no graphics processor, OpenGL is drawn in software by a driver
/// that compiles each shader with LLVM and draws on many threads: SDL's own renderer draws the picture
/// in the game's thread, with a fraction of the memory and of the processor. On X it puts the picture in the
/// window through X's shared memory, where SDL would otherwise use OpenGL for that too (elsewhere SDL's
/// window surface needs OpenGL anyway). SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION, when set, still
/// choose.
Uint32 RendererForDesktop() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" || HasGraphicsProcessor()) return 0;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_RENDERER_SOFTWARE;
}

}  // namespace

struct WindowDisplay::Window {
    explicit Window(const std::string& title)
        : video(StartDesktopVideo()),
          painter(title.c_str(), SizeForDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI,
                  RendererForDesktop()) {}

    SdlVideo video;
    SdlPainter painter;
};

WindowDisplay::WindowDisplay(const std::string& title) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    _window = std::make_unique<Window>(title);

    SDL_Window* window = _window->painter.Window();
    SDL_StopTextInput();
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    SDL_ShowWindow(window);
    _size = _window->painter.OutputSize();
}

WindowDisplay::~WindowDisplay() = default;

void WindowDisplay::SetIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(_window->painter.Window(), SurfaceOver(icon).get());
}

void WindowDisplay::WaitForEvent(double seconds) const {
    const double milliseconds = std::ceil(seconds * 1000);
    // SDL takes a negative time for no end.
    SDL_WaitEventTimeout(
        nullptr, milliseconds < std::numeric_limits<int>::max() ? static_cast<int>(milliseconds) : -1);
}

float WindowDisplay::DotsPerInch() const {
    float dots = 0;
    const int display = SDL_GetWindowDisplayIndex(_window->painter.Window());
    return SDL_GetDisplayDPI(display, &dots, nullptr, nullptr) == 0 && dots > 0 ? dots : 96;
}

std::unique_ptr<DisplayTexture> WindowDisplay::CreateTexture(Vec2Int size, TextureFilter filter) {
    return _window->painter.CreateTexture(size, filter);
}

void WindowDisplay::Present(const Mesh& mesh) {
    _window->painter.Present(mesh);
    _needsRepaint = false;
}

Bitmap WindowDisplay::Capture(const Mesh& mesh) {
    return _window->painter.Capture(mesh, _size);
}

void WindowDisplay::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

void WindowDisplay::Handle(const SDL_Event& event) {
    auto& input = Use<Input>();
    switch (event.type) {
        case SDL_QUIT: _closeRequested = true; break;
        case SDL_WINDOWEVENT: Handle(event.window); break;
        case SDL_MOUSEMOTION: input.QueueMove(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: input.QueueWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
            if (event.key.repeat == 0) input.QueueKey(SDL_GetKeyName(event.key.keysym.sym));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& click = event.button;
            if (click.button != SDL_BUTTON_LEFT && click.button != SDL_BUTTON_RIGHT) break;
            const auto button =
                click.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary;
            if (click.state == SDL_PRESSED) {
                input.QueuePress(ToScreen(click.x, click.y), button);
            } else {
                input.QueueRelease(ToScreen(click.x, click.y), button);
            }
            break;
        }
        default: break;
    }
}

void WindowDisplay::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: _hasFocus = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: _hasFocus = false; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: _minimised = false; [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            _size = _window->painter.OutputSize();
            _needsRepaint = true;
            break;
        default: break;
    }
}

Vec2 WindowDisplay::ToScreen(int x, int y) const {
    Vec2Int window;
    SDL_GetWindowSize(_window->painter.Window(), &window.x, &window.y);
    const Vec2 share = (Vec2(x, y) + 0.5F) / Vec2(glm::max(window, 1));
    return Vec2(share.x, 1 - share.y) * Vec2(_size);
}

}  // namespace quoits

#include "platform/display/headless_display.h"

#include "platform/display/sdl_painter.h"

namespace quoits {

struct HeadlessDisplay::Offscreen {
    SdlVideo video{"offscreen"};
    SdlPainter painter{"", {1, 1}, 0};
};

HeadlessDisplay::HeadlessDisplay(Vec2Int size) {
    Resize(size);
    // SDL would turn an interrupt into an event that nobody reads here.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

HeadlessDisplay::~HeadlessDisplay() = default;

void HeadlessDisplay::Resize(Vec2Int size) {
    if (size != glm::clamp(size, 1, Bitmap::kMaxSide)) {
        throw ArgumentError("a display cannot be {} by {} pixels", size.x, size.y);
    }
    _size = size;
}

std::unique_ptr<DisplayTexture> HeadlessDisplay::CreateTexture(Vec2Int size, TextureFilter filter) {
    return Start().painter.CreateTexture(size, filter);
}

Bitmap HeadlessDisplay::Capture(const Mesh& mesh) {
    return Start().painter.Capture(mesh, _size);
}

HeadlessDisplay::Offscreen& HeadlessDisplay::Start() {
    if (!_offscreen) _offscreen = std::make_unique<Offscreen>();
    return *_offscreen;
}

}  // namespace quoits

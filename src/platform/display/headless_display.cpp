#include "platform/display/headless_display.h"

#include "platform/display/sdl_painter.h"

namespace quoits {
namespace {

/// Started once and never stopped: an OpenGL driver that is unloaded leaves its memory behind, which a leak
/// check cannot tell from ours.
SdlPainter& OffscreenPainter() {
    struct Offscreen {
        SdlVideo video{"offscreen"};
        SdlPainter painter{"", {1, 1}, 0};
    };
    static Offscreen* const offscreen = std::make_unique<Offscreen>().release();
    return offscreen->painter;
}

}  // namespace

HeadlessDisplay::HeadlessDisplay(Vec2Int size) {
    Resize(size);
    // SDL would turn an interrupt into an event that nobody reads here.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

void HeadlessDisplay::Resize(Vec2Int size) {
    if (size != glm::clamp(size, 1, Bitmap::kMaxSide)) {
        throw ArgumentError("a display cannot be {} by {} pixels", size.x, size.y);
    }
    _size = size;
}

std::unique_ptr<DisplayTexture> HeadlessDisplay::CreateTexture(Vec2Int size, TextureFilter filter) {
    return OffscreenPainter().CreateTexture(size, filter);
}

Bitmap HeadlessDisplay::KeptFrame() const {
    if (!_kept) throw Error("no frame has been kept");
    return OffscreenPainter().ReadKept();
}

Bitmap HeadlessDisplay::WholeFrame() const {
    if (!_kept) throw Error("no frame has been kept");
    return OffscreenPainter().Capture(*_kept, _size);
}

int HeadlessDisplay::BackdropsDrawn() {
    return OffscreenPainter().BackdropsDrawn();
}

void HeadlessDisplay::Present(const Mesh& mesh) {
    if (!_keepsFrames) return;
    OffscreenPainter().Keep(mesh, _size);
    _kept = mesh;
    if (!mesh.regions.empty()) ++_framesByRegions;
}

Bitmap HeadlessDisplay::Capture(const Mesh& mesh) {
    return OffscreenPainter().Capture(mesh, _size);
}

}  // namespace quoits

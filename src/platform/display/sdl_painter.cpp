#include "platform/display/sdl_painter.h"

namespace quoits {
namespace {

class SdlTexture final : public DisplayTexture {
public:
    SdlTexture(SDL_Renderer* renderer, Vec2Int size, SDL_TextureAccess access)
        : _texture(SdlChecked(SDL_CreateTexture(renderer, kSdlPixelFormat, access, size.x, size.y),
                              "cannot make a texture")) {}

    SDL_Texture* Get() const { return _texture.get(); }

    void Upload(Vec2Int corner, const Bitmap& bitmap) override {
        const SDL_Rect area{corner.x, corner.y, bitmap.Size().x, bitmap.Size().y};
        SDL_UpdateTexture(Get(), &area, bitmap.Pixels().data(), PitchOf(bitmap));
    }

private:
    SdlHandle<SDL_Texture, SDL_DestroyTexture> _texture;
};

SDL_Rect ToSdl(const Rect& area) {
    const Vec2Int low(area.min);
    const Vec2Int size = Vec2Int(area.max) - low;
    return {low.x, low.y, size.x, size.y};
}

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    }
    throw ArgumentOutOfRangeError("blend");
}

}  // namespace

/// Where the window keeps the frame it shows, so that a region of it can be shown by itself. Mesa's GLX shows
/// a rectangle of what was drawn without swapping the buffers, which thus keep the frame; SDL's software
/// renderer draws on the window's surface, of which SDL shows rectangles.
struct SdlPainter::CopyToWindow {
    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using ExtensionsOf = const char* (*)(void* display, int screen);
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                   int height);

    /// The window's surface, on which SDL's software renderer draws.
    static std::unique_ptr<CopyToWindow> OfSurface(SDL_Window* window) {
        return std::make_unique<CopyToWindow>(CopyToWindow{.surfaceOf = window});
    }

    /// None unless the renderer draws with GLX, on a screen that has the extension.
    static std::unique_ptr<CopyToWindow> Find(SDL_Renderer* renderer) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl")
            return nullptr;
        auto copy = std::make_unique<CopyToWindow>(CopyToWindow{
            .currentDisplay = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay")),
            .currentDrawable =
                reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable")),
            .copySubBuffer = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"))});
        const auto extensionsOf =
            reinterpret_cast<ExtensionsOf>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
        if (!copy->currentDisplay || !copy->currentDrawable || !copy->copySubBuffer || !extensionsOf)
            return nullptr;
        // SDL's context is current: the game draws in one window only, and with EGL there is no GLX context.
        void* display = copy->currentDisplay();
        if (display == nullptr || copy->currentDrawable() == 0) return nullptr;
        const char* extensions = extensionsOf(display, 0);
        if (extensions == nullptr) return nullptr;
        for (std::string_view rest = extensions; !rest.empty();) {
            const std::size_t end = std::min(rest.find(' '), rest.size());
            if (rest.substr(0, end) == "GLX_MESA_copy_sub_buffer") return copy;
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        return nullptr;
    }

    /// OpenGL learns the window's new size only when the buffers are swapped; a surface is made anew at it.
    bool LearnsSizeBySwapping() const { return surfaceOf == nullptr; }

    /// `areas` have y down, as in a mesh; GLX counts from the bottom.
    void Show(Vec2Int windowSize, std::span<const SDL_Rect> areas) const {
        if (surfaceOf != nullptr) {
            SDL_UpdateWindowSurfaceRects(surfaceOf, areas.data(), static_cast<int>(areas.size()));
            return;
        }
        for (const SDL_Rect& area : areas) {
            copySubBuffer(currentDisplay(), currentDrawable(), area.x, windowSize.y - area.y - area.h, area.w,
                          area.h);
        }
    }

    SDL_Window* surfaceOf = nullptr;
    CurrentDisplay currentDisplay = nullptr;
    CurrentDrawable currentDrawable = nullptr;
    CopySubBuffer copySubBuffer = nullptr;
};

SdlVideo::SdlVideo(const char* driver) {
    if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw Error("there is no display to draw on: {}", SDL_GetError());
}

SdlVideo::~SdlVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlPainter::SdlPainter(const char* title, Vec2Int size, Uint32 windowFlags, Uint32 rendererFlags)
    : _window(SdlChecked(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, windowFlags | SDL_WINDOW_HIDDEN),
                         "cannot open a window")),
      _renderer(SdlChecked(SDL_CreateRenderer(Window(), -1, rendererFlags), "cannot draw in the window")) {
    SDL_RendererInfo info{};
    _drawsInSoftware =
        SDL_GetRendererInfo(_renderer.get(), &info) == 0 && std::string_view(info.name) == "software";
}

Vec2Int SdlPainter::OutputSize() const {
    Vec2Int size;
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

std::unique_ptr<DisplayTexture> SdlPainter::CreateTexture(Vec2Int size, TextureFilter filter) {
    auto texture = std::make_unique<SdlTexture>(_renderer.get(), size, SDL_TEXTUREACCESS_STATIC);
    SDL_SetTextureScaleMode(texture->Get(),
                            filter == TextureFilter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return texture;
}

SdlPainter::~SdlPainter() = default;

void SdlPainter::Present(const Mesh& mesh) {
    if (!_copyToWindowChosen) {
        _copyToWindow =
            _drawsInSoftware ? CopyToWindow::OfSurface(Window()) : CopyToWindow::Find(_renderer.get());
        _copyToWindowChosen = true;
    }
    const Vec2Int size = OutputSize();
    if (!_copyToWindow) {
        Keep(mesh, size);
        SDL_SetTextureBlendMode(_kept.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(_renderer.get(), _kept.get(), nullptr, nullptr);
        SDL_RenderPresent(_renderer.get());
        return;
    }
    FollowBackdrop(mesh);

    if (_windowKeeps != Vec2Int(0) && size != _windowKeeps && _copyToWindow->LearnsSizeBySwapping()) {
        // The driver learns the window's new size only when the buffers are swapped, and what they held
        // is lost then: the frame is drawn for that, and again to be kept.
        Draw(mesh);
        SDL_RenderPresent(_renderer.get());
    }
    const bool whole = mesh.regions.empty() || size != _windowKeeps;
    if (whole) {
        DrawWhole(mesh, size);
    } else {
        DrawRegions(mesh, size);
    }
    SDL_RenderFlush(_renderer.get());
    _shown.clear();
    if (whole) {
        _shown.push_back({0, 0, size.x, size.y});
    } else {
        for (const Mesh::Region& region : mesh.regions) _shown.push_back(ToSdl(region.area));
    }
    _copyToWindow->Show(size, _shown);
    _windowKeeps = size;
}

void SdlPainter::Keep(const Mesh& mesh, Vec2Int size) {
    FollowBackdrop(mesh);
    const bool whole = mesh.regions.empty() || !_kept || size != _keptSize;
    if (!_kept || size != _keptSize) {
        _kept.reset(SdlChecked(
            SDL_CreateTexture(_renderer.get(), kSdlPixelFormat, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
            "cannot make a texture to keep the frame in"));
        SDL_SetTextureScaleMode(_kept.get(), SDL_ScaleModeNearest);
        _keptSize = size;
    }
    SDL_SetRenderTarget(_renderer.get(), _kept.get());
    if (whole) {
        DrawWhole(mesh, size);
    } else {
        DrawRegions(mesh, size);
    }
    SDL_SetRenderTarget(_renderer.get(), nullptr);
}

Bitmap SdlPainter::ReadKept() {
    if (!_kept) throw Error("no frame has been kept");
    SDL_SetRenderTarget(_renderer.get(), _kept.get());
    Bitmap bitmap = Read(_keptSize);
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    return bitmap;
}

Bitmap SdlPainter::Capture(const Mesh& mesh, Vec2Int size) {
    const SdlTexture target(_renderer.get(), size, SDL_TEXTUREACCESS_TARGET);
    SDL_SetRenderTarget(_renderer.get(), target.Get());
    Draw(mesh);
    Bitmap bitmap = Read(size);
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    return bitmap;
}

Bitmap SdlPainter::Read(Vec2Int size) {
    Bitmap bitmap(size);
    const int result = SDL_RenderReadPixels(_renderer.get(), nullptr, kSdlPixelFormat, bitmap.Pixels().data(),
                                            PitchOf(bitmap));
    if (result != 0) throw Error("cannot read the frame back: {}", SDL_GetError());
    return bitmap;
}

void SdlPainter::Clear(const Mesh& mesh) {
    const Pixel background = Pixel::From(mesh.background);
    SDL_SetRenderDrawColor(_renderer.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer.get());
}

void SdlPainter::Draw(const Mesh& mesh) {
    Clear(mesh);
    DrawBatches(mesh, mesh.batches);
}

void SdlPainter::DrawWhole(const Mesh& mesh, Vec2Int size) {
    if (!KeepBackdrop(mesh, size)) {
        ++_backdropsDrawn;
        Draw(mesh);
        return;
    }
    CopyBackdrop({0, 0, size.x, size.y});
    DrawBatches(mesh, std::span(mesh.batches).subspan(mesh.backdropBatches));
}

// Outside the clip rectangle nothing changes, and inside it each pixel becomes what drawing it whole gives.
void SdlPainter::DrawRegions(const Mesh& mesh, Vec2Int size) {
    const bool fromBackdrop = KeepBackdrop(mesh, size);
    const Pixel background = Pixel::From(mesh.background);
    SDL_SetRenderDrawColor(_renderer.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_NONE);
    for (const Mesh::Region& region : mesh.regions) {
        const SDL_Rect area = ToSdl(region.area);
        std::span batches = std::span(mesh.regionBatches).subspan(region.firstBatch, region.batchCount);
        if (fromBackdrop) batches = batches.subspan(region.backdropBatchCount);
        if (_drawsInSoftware) {
            DrawRegionApart(mesh, size, area, batches, fromBackdrop);
        } else {
            SDL_RenderSetClipRect(_renderer.get(), &area);
            DrawRegion(mesh, area, batches, fromBackdrop);
        }
    }
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
}

void SdlPainter::DrawRegion(const Mesh& mesh, const SDL_Rect& area, std::span<const Mesh::Batch> batches,
                            bool fromBackdrop) {
    if (fromBackdrop) {
        CopyBackdrop(area);
    } else {
        SDL_RenderFillRect(_renderer.get(), &area);
    }
    DrawBatches(mesh, batches);
}

// SDL's software renderer loses a scaled copy that its clip rectangle cuts, where one that the edge of what
// it draws on cuts is drawn as a whole frame draws it. So each region is drawn on a texture of its own size,
// through a viewport that puts the region where it stands in the frame, and copied into place.
void SdlPainter::DrawRegionApart(const Mesh& mesh, Vec2Int size, const SDL_Rect& area,
                                 std::span<const Mesh::Batch> batches, bool fromBackdrop) {
    SDL_Texture* const target = SDL_GetRenderTarget(_renderer.get());
    const SdlTexture part(_renderer.get(), {area.w, area.h}, SDL_TEXTUREACCESS_TARGET);
    SDL_SetRenderTarget(_renderer.get(), part.Get());
    const SDL_Rect seen{-area.x, -area.y, size.x, size.y};
    SDL_RenderSetViewport(_renderer.get(), &seen);
    DrawRegion(mesh, area, batches, fromBackdrop);
    SDL_SetRenderTarget(_renderer.get(), target);
    SDL_SetTextureBlendMode(part.Get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(_renderer.get(), part.Get(), nullptr, &area);
}

void SdlPainter::FollowBackdrop(const Mesh& mesh) {
    if (!mesh.backdropKept) _backdropKept = false;
}

bool SdlPainter::HasBackdrop(const Mesh& mesh, Vec2Int size) const {
    return _backdropKept && mesh.backdropBatches > 0 && size == _backdropSize;
}

// A region or a whole frame drawn from the backdrop costs a copy where it would cost the background and every
// layer of the backdrop. Drawn the same way into a texture of the same pixels, it is what they would have
// drawn. A backdrop that changed with this frame may change with the next, and would cost more kept than
// drawn: it is kept once it has stood still for a frame, whether that frame is drawn whole or by regions.
bool SdlPainter::KeepBackdrop(const Mesh& mesh, Vec2Int size) {
    if (mesh.backdropBatches == 0 || !mesh.backdropKept) return false;
    if (HasBackdrop(mesh, size)) return true;
    if (!_backdrop || size != _backdropSize) {
        _backdrop.reset(SdlChecked(
            SDL_CreateTexture(_renderer.get(), kSdlPixelFormat, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
            "cannot make a texture to keep the backdrop in"));
        SDL_SetTextureScaleMode(_backdrop.get(), SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(_backdrop.get(), SDL_BLENDMODE_NONE);
        _backdropSize = size;
    }
    SDL_Texture* const target = SDL_GetRenderTarget(_renderer.get());
    SDL_SetRenderTarget(_renderer.get(), _backdrop.get());
    ++_backdropsDrawn;
    Clear(mesh);
    DrawBatches(mesh, std::span(mesh.batches).first(mesh.backdropBatches));
    SDL_SetRenderTarget(_renderer.get(), target);
    _backdropKept = true;
    return true;
}

void SdlPainter::CopyBackdrop(const SDL_Rect& area) {
    SDL_RenderCopy(_renderer.get(), _backdrop.get(), &area, &area);
}

void SdlPainter::DrawBatches(const Mesh& mesh, std::span<const Mesh::Batch> batches) {
    constexpr int kStride = sizeof(Mesh::Vertex);
    for (const Mesh::Batch& batch : batches) {
        SDL_Texture* texture = static_cast<const SdlTexture*>(batch.texture)->Get();
        const Mesh::Vertex& first = At(mesh.vertices, batch.first);
        SDL_SetTextureBlendMode(texture, ToSdl(batch.blend));
        SDL_RenderGeometryRaw(_renderer.get(), texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              batch.count, nullptr, 0, 0);
    }
}

}  // namespace quoits

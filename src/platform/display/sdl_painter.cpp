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

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    }
    throw ArgumentOutOfRangeError("blend");
}

}  // namespace

SdlVideo::SdlVideo(const char* driver) {
    if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw Error("there is no display to draw on: {}", SDL_GetError());
}

SdlVideo::~SdlVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlPainter::SdlPainter(const char* title, Vec2Int size, Uint32 windowFlags)
    : _window(SdlChecked(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, windowFlags | SDL_WINDOW_HIDDEN),
                         "cannot open a window")),
      _renderer(SdlChecked(SDL_CreateRenderer(Window(), -1, 0), "cannot draw in the window")) {}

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

void SdlPainter::Present(const Mesh& mesh) {
    Draw(mesh);
    SDL_RenderPresent(_renderer.get());
}

Bitmap SdlPainter::Capture(const Mesh& mesh, Vec2Int size) {
    Bitmap bitmap(size);
    const SdlTexture target(_renderer.get(), size, SDL_TEXTUREACCESS_TARGET);
    SDL_SetRenderTarget(_renderer.get(), target.Get());
    Draw(mesh);
    const int result = SDL_RenderReadPixels(_renderer.get(), nullptr, kSdlPixelFormat, bitmap.Pixels().data(),
                                            PitchOf(bitmap));
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    if (result != 0) throw Error("cannot read the frame back: {}", SDL_GetError());
    return bitmap;
}

void SdlPainter::Draw(const Mesh& mesh) {
    const Pixel background = Pixel::From(mesh.background);
    SDL_SetRenderDrawColor(_renderer.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer.get());

    constexpr int kStride = sizeof(Mesh::Vertex);
    for (const Mesh::Batch& batch : mesh.batches) {
        SDL_Texture* texture = static_cast<const SdlTexture*>(batch.texture)->Get();
        const Mesh::Vertex& first = At(mesh.vertices, batch.first);
        SDL_SetTextureBlendMode(texture, ToSdl(batch.blend));
        SDL_RenderGeometryRaw(_renderer.get(), texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              batch.count, nullptr, 0, 0);
    }
}

}  // namespace quoits

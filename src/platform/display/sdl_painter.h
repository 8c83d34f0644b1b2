#pragma once

#include "engine/ports/display.h"
#include "platform/display/sdl_handles.h"

namespace quoits {

/// Keeps SDL's video running. `driver` names one of SDL's; null leaves the choice to SDL and the environment.
class SdlVideo {
public:
    explicit SdlVideo(const char* driver = nullptr);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

/// A hidden SDL window and the renderer that draws meshes in it: what the two displays have in common.
class SdlPainter {
public:
    SdlPainter(const char* title, Vec2Int size, Uint32 windowFlags);

    SDL_Window* Window() const { return _window.get(); }
    /// In pixels, of which a high-density screen has more than the window's size says.
    Vec2Int OutputSize() const;

    std::unique_ptr<DisplayTexture> CreateTexture(Vec2Int size, TextureFilter filter);
    void Present(const Mesh& mesh);
    /// `size` need not be the window's.
    Bitmap Capture(const Mesh& mesh, Vec2Int size);

private:
    void Draw(const Mesh& mesh);

    SdlHandle<SDL_Window, SDL_DestroyWindow> _window;
    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> _renderer;
};

}  // namespace quoits

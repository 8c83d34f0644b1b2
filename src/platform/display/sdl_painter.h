#pragma once

#include <span>
#include <vector>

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
    /// `rendererFlags` are SDL's, for the renderer it chooses; SDL_RENDER_DRIVER, when set, chooses first.
    SdlPainter(const char* title, Vec2Int size, Uint32 windowFlags, Uint32 rendererFlags = 0);
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;
    ~SdlPainter();

    SDL_Window* Window() const { return _window.get(); }
    /// In pixels, of which a high-density screen has more than the window's size says.
    Vec2Int OutputSize() const;

    std::unique_ptr<DisplayTexture> CreateTexture(Vec2Int size, TextureFilter filter);
    /// Shows the frame in the window. Of a frame that has regions only they are drawn, on the frame before,
    /// which is kept where the window is drawn or else in a texture.
    void Present(const Mesh& mesh);
    /// Draws the frame, or its regions, on the last one it drew into a texture that keeps them, and shows
    /// nothing. `size` need not be the window's.
    void Keep(const Mesh& mesh, Vec2Int size);
    Bitmap ReadKept();
    /// How often `Present` and `Keep` have drawn the background and the backdrop, into the frame or to keep
    /// them: a frame with no backdrop counts too.
    int BackdropsDrawn() const { return _backdropsDrawn; }
    /// Draws the whole frame, and reads it back. `size` need not be the window's.
    Bitmap Capture(const Mesh& mesh, Vec2Int size);

private:
    struct CopyToWindow;

    /// Reads what the renderer draws on now.
    Bitmap Read(Vec2Int size);
    /// Fills all that the renderer draws on now with the frame's background.
    void Clear(const Mesh& mesh);
    void Draw(const Mesh& mesh);
    /// As `Draw`, or from the backdrop, kept now if it has stood still.
    void DrawWhole(const Mesh& mesh, Vec2Int size);
    void DrawRegions(const Mesh& mesh, Vec2Int size);
    /// The background or the backdrop under `area`, and the batches before it, on what is drawn on now.
    void DrawRegion(const Mesh& mesh, const SDL_Rect& area, std::span<const Mesh::Batch> batches,
                    bool fromBackdrop);
    /// As `DrawRegion` clipped to `area`, in a texture of its own.
    void DrawRegionApart(const Mesh& mesh, Vec2Int size, const SDL_Rect& area,
                         std::span<const Mesh::Batch> batches, bool fromBackdrop);
    /// Forgets the backdrop kept, unless the frame's is the same.
    void FollowBackdrop(const Mesh& mesh);
    /// Whether the background and the backdrop of a frame of that size are kept, ready to be copied.
    bool HasBackdrop(const Mesh& mesh, Vec2Int size) const;
    /// Keeps them, unless they are kept already; false when the frame has no backdrop, or one that has just
    /// changed.
    bool KeepBackdrop(const Mesh& mesh, Vec2Int size);
    void CopyBackdrop(const SDL_Rect& area);
    void DrawBatches(const Mesh& mesh, std::span<const Mesh::Batch> batches);

    SdlHandle<SDL_Window, SDL_DestroyWindow> _window;
    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    /// Whether the renderer is SDL's own, which draws in the game's thread.
    bool _drawsInSoftware = false;
    /// Set where the window's own buffer keeps the frame, which is then copied to the screen a region at
    /// a time.
    std::unique_ptr<CopyToWindow> _copyToWindow;
    bool _copyToWindowChosen = false;
    /// The rectangles of the window that the frame shown changed, kept for their room.
    std::vector<SDL_Rect> _shown;
    /// The size of the frame kept in the window's buffer.
    Vec2Int _windowKeeps;
    SdlHandle<SDL_Texture, SDL_DestroyTexture> _kept;
    Vec2Int _keptSize;
    /// The background and the backdrop, drawn as in the frames drawn since they were last kept.
    SdlHandle<SDL_Texture, SDL_DestroyTexture> _backdrop;
    Vec2Int _backdropSize;
    bool _backdropKept = false;
    int _backdropsDrawn = 0;
};

}  // namespace quoits

#pragma once

#include <optional>

#include "engine/ports/display.h"

namespace quoits {

/// A display that nobody sees, of any size. It draws only for `Capture`, with the same renderer as the
/// window, and does not start that renderer before it has to.
class HeadlessDisplay final : public Display {
public:
    explicit HeadlessDisplay(Vec2Int size);

    /// Raises for a size that no bitmap can have.
    void Resize(Vec2Int size);

    Vec2Int Size() const override { return _size; }
    float DotsPerInch() const override { return 160; }
    /// Only to one that keeps frames: for the others, no frame need be built.
    bool IsVisible() const override { return _keepsFrames; }
    bool NeedsRepaint() const override { return false; }

    /// From now on, each frame is drawn as a window draws it, its regions on the frame before, into a
    /// texture that keeps it. Only one headless display at a time may keep frames.
    void KeepFrames() { _keepsFrames = true; }
    /// The frame kept last, and the same frame drawn whole. Both raise before a frame has been kept.
    Bitmap KeptFrame() const;
    Bitmap WholeFrame() const;
    /// How many of the frames kept so far were drawn by regions.
    int FramesDrawnByRegions() const { return _framesByRegions; }
    /// How often the frames kept so far, by all headless displays, drew the background and the backdrop.
    static int BackdropsDrawn();

    std::unique_ptr<DisplayTexture> CreateTexture(Vec2Int size, TextureFilter filter) override;
    void Present(const Mesh& mesh) override;
    Bitmap Capture(const Mesh& mesh) override;

private:
    Vec2Int _size;
    bool _keepsFrames = false;
    std::optional<Mesh> _kept;
    int _framesByRegions = 0;
};

}  // namespace quoits

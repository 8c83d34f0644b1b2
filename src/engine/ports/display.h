#pragma once

#include <memory>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/math/bitmap.h"
#include "engine/ports/ports.h"

namespace quoits {

enum class TextureFilter { Bilinear, Point };
BOOST_DEFINE_ENUM_CLASS(BlendMode, Alpha, Additive, Multiply)

/// A texture in the display's memory. It must not outlive its display.
class DisplayTexture {
public:
    virtual ~DisplayTexture() = default;

    /// `corner` is where the bitmap's top left goes, counted from the texture's top left.
    virtual void Upload(Vec2Int corner, const Bitmap& bitmap) = 0;
};

/// A frame as a display takes it: triangles in drawing order. Here alone, y runs down, on the screen (in
/// pixels) as in a texture (from 0 to 1).
struct Mesh {
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };

    /// A run of vertices, three to a triangle, that takes one draw call.
    struct Batch {
        DisplayTexture* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
        int first = 0;
        int count = 0;
    };

    /// A rectangle of the screen in which this frame differs from the one presented before it, with the
    /// batches of `regionBatches` that reach into it.
    struct Region {
        /// In whole pixels.
        Rect area;
        int firstBatch = 0;
        int batchCount = 0;
        /// How many of its batches, from the first, draw the backdrop.
        int backdropBatchCount = 0;
    };

    Color background;
    std::vector<Vertex> vertices;
    /// The whole frame.
    std::vector<Batch> batches;
    /// How many of `batches`, from the first, draw the backdrop: what stands at the back and seldom changes.
    /// No batch draws both the backdrop and what stands before it.
    int backdropBatches = 0;
    /// Whether the backdrop, with the background, is what it was in the frame presented before. A display may
    /// keep it drawn, and begin each region with a copy of it in place of drawing its batches.
    bool backdropKept = false;
    /// None when the frame is to be drawn whole. A display that keeps the frame it presented last may draw
    /// only these, each cut to its area, and it looks as though the whole frame had been drawn.
    std::vector<Region> regions;
    std::vector<Batch> regionBatches;
};

/// Where the game is shown: a window, or nowhere.
class Display : public Port {
public:
    /// In pixels, at least 1 by 1. It changes only between frames.
    virtual Vec2Int Size() const = 0;
    virtual float DotsPerInch() const = 0;

    /// While nobody can see the display, no frame is built for it.
    virtual bool IsVisible() const = 0;
    /// Whether the frame presented last is gone from the display, so that the same frame must be drawn again.
    virtual bool NeedsRepaint() const = 0;

    /// Its content is undefined until it is uploaded.
    virtual std::unique_ptr<DisplayTexture> CreateTexture(Vec2Int size, TextureFilter filter) = 0;
    virtual void Present(const Mesh& mesh) = 0;
    /// Draws the mesh and reads it back in place of showing it.
    virtual Bitmap Capture(const Mesh& mesh) = 0;
};

/// The display's size in pixels.
inline Vec2Int ScreenSize() {
    return Use<Display>().Size();
}

}  // namespace quoits

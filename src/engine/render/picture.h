#pragma once

#include <cstdint>
#include <optional>

#include "engine/ports/display.h"

namespace quoits {

/// The whole of a texture, in coordinates that run from its bottom left.
inline constexpr Rect kUnitRect{{0, 0}, {1, 1}};

/// What a quad shows: a drawing, a glyph or plain pixels. The renderer asks for its pixels when it first
/// shows it at some size, and keeps them.
class Picture {
public:
    struct Raster {
        Bitmap bitmap;
        /// Where the picture's ink lies in its unit square. A glyph reaches outside its square.
        Rect bounds = kUnitRect;
        /// The share of `bounds` that the bitmap holds.
        Rect part = kUnitRect;
    };

    virtual ~Picture() = default;

    /// In its own pixels.
    virtual Vec2 Size() const = 0;
    /// `resolution` is the number of pixels along the longer side. The raster holds at least `part`.
    virtual Raster Rasterise(int resolution, const Rect& part) const = 0;

    /// Set for plain pixels, which have one resolution only and are stretched with this filter.
    virtual std::optional<TextureFilter> Filter() const { return std::nullopt; }
    /// Whether `Rasterise` may run on another thread while the main one goes on. It must then read nothing
    /// that the main thread may change.
    virtual bool RasterisesAnywhere() const { return false; }
    /// Changes whenever the picture does.
    virtual std::uint32_t Revision() const { return 0; }
};

}  // namespace quoits

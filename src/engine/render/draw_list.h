#pragma once

#include <array>
#include <compare>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"

namespace quoits {

/// From back to front. The world is drawn in `Default` and canvases in `Interface`, unless they say
/// otherwise.
BOOST_DEFINE_ENUM_CLASS(SortingLayer, Background, Default, Foreground, Interface, Overlay)

/// Raises `ArgumentError` when no layer has that name.
SortingLayer SortingLayerNamed(std::string_view name);

struct DrawOrder {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

/// Where and how a shape is drawn.
struct Paint {
    /// From the shape's own coordinates to screen pixels, with y up.
    Affine toScreen;
    Color color = kWhite;
    /// In screen pixels.
    std::optional<Rect> clip;
    Material material;
    /// Whether a shape that keeps its size earns pixels made for exactly that size. Particles do without.
    bool crisp = true;
};

/// Four corners, going round a convex shape. A triangle repeats one.
using Corners = std::array<Vec2, 4>;

/// Counter-clockwise from the bottom left.
inline Corners CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

/// Whether the corners are those of a rectangle that is not turned. It may be flipped.
inline bool IsUpright(const Corners& c) {
    return c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
}

/// One entry of a draw list.
struct Quad {
    /// Null for a solid colour.
    std::shared_ptr<const Picture> picture;
    std::uint32_t revision = 0;
    /// How many screen pixels the picture's longer side takes.
    float resolution = 0;
    /// In screen pixels, with y up.
    Corners corners;
    Corners uv;
    Pixel color;
    BlendMode blend = BlendMode::Alpha;
    std::optional<Rect> clip;
    bool crisp = true;

    bool operator==(const Quad&) const = default;
};

/// What one frame shows. It holds no pixels, so it is cheap to build and to compare with the last one, and it
/// keeps its memory when cleared.
///
/// Shapes are given in the coordinates of their `Paint`. An unset sprite or texture draws a solid colour, and
/// a shape that could not be seen (clear, flat, not a number) is left out.
class DrawList {
public:
    Color background = kBlack;

    /// Holds for what is added from now on. Among equal orders, what is added later is in front.
    void SetOrder(DrawOrder order) { _order = order; }
    DrawOrder Order() const { return _order; }

    void AddSolid(const Paint& paint, const Rect& rect);
    /// Stretches the sprite over `rect`.
    void AddSprite(const Paint& paint, const Sprite& sprite, const Rect& rect);
    /// Of the sprite stretched over `rect`, only the part within `part`, whose corners run from 0 to 1 across
    /// `rect`. This is what straight and radial fills are made of.
    void AddSpritePart(const Paint& paint, const Sprite& sprite, const Rect& rect, const Corners& part);
    /// Stretches the sprite's middle and keeps its border, each pixel of which takes `unitsPerPixel`. A
    /// border too large for `rect` shrinks, keeping its shape.
    void AddSliced(const Paint& paint, const Sprite& sprite, const Rect& rect, float unitsPerPixel = 1,
                   bool fillCenter = true);
    /// Stretches the part `uv` of the texture over `rect`. The texture repeats outside 0..1.
    void AddTexture(const Paint& paint, const Texture& texture, const Rect& rect, const Rect& uv = kUnitRect);
    /// `pen` is on the baseline; `size` is the font size.
    void AddGlyph(const Paint& paint, const Font& font, char32_t character, Vec2 pen, float size);

    void Clear();
    /// Brings the quads into drawing order, back to front.
    void Sort();
    std::span<const Quad> Quads() const { return _quads; }
    /// How many of the sorted quads, from the first, are drawn in the `Background` layer: the backdrop, which
    /// seldom changes while what stands before it does.
    int BackdropCount() const;

    bool operator==(const DrawList& other) const {
        return background == other.background && _quads == other._quads;
    }

private:
    /// Quads that were added one after another under one order.
    struct Run {
        DrawOrder order;
        int first = 0;
        int count = 0;
    };

    void AddTiles(const Paint& paint, const Texture& texture, const Rect& rect, const Rect& uv,
                  bool repeating);
    /// `extent` is the size that the whole picture would have in the paint's coordinates.
    void Add(const Paint& paint, std::shared_ptr<const Picture> picture, Vec2 extent, const Corners& corners,
             const Corners& uv);

    DrawOrder _order;
    std::vector<Run> _runs;
    std::vector<Quad> _quads;
    std::vector<Quad> _sorted;
};

}  // namespace quoits

/*
 * Collects a frame's quads in screen space and puts them into drawing order. The public methods
 * cut their shapes into corners and picture coordinates, and all of them end in Add, which applies
 * the paint, drops what cannot show and appends to the current run. A run is a stretch of quads
 * added under one order, so Sort compares runs, not quads. BackdropCount looks at the leading runs
 * and therefore needs Sort to have been called first.
 */
#include "engine/render/draw_list.h"

#include "engine/base/error.h"
#include "engine/reflect/enum.h"

namespace quoits {
namespace {

/// A texture that would repeat more often than this along one side is cut off there.
constexpr int kMaxTiles = 64;

/// The point of `rect` at `unit`, which runs from 0 to 1 across it.
Vec2 PointOf(const Rect& rect, Vec2 unit) {
    return glm::mix(rect.min, rect.max, unit);
}

Corners PointsOf(const Rect& rect, const Corners& unit) {
    return {PointOf(rect, unit[0]), PointOf(rect, unit[1]), PointOf(rect, unit[2]), PointOf(rect, unit[3])};
}

/// The size that a whole picture has when its part `uv` is stretched over `rect`.
Vec2 ExtentOf(const Rect& rect, const Rect& uv) {
    // A rect 2 units wide that shows half of the picture's width gives 2 / 0.5 = 4. A mirrored uv
    // gives a negative size, whose sign ResolutionOf drops.
    return rect.Size() / uv.Size();
}

/// A picture is rasterised in its own proportions. When it is stretched out of them it gets the pixels that
/// its more stretched side needs, as far as the other side can be shrunk smoothly, which is by half.
float ResolutionOf(const Picture& picture, const Affine& toScreen, Vec2 extent) {
    const Vec2 size = picture.Size();
    const Vec2 scale = glm::abs(extent) * Vec2(glm::length(toScreen.x), glm::length(toScreen.y)) / size;
    // A picture of 100 by 100 shown at 300 by 100 pixels has scales of 3 and 1, so it gets min(3,
    // 2 * 1) = 2 times its size, 200 pixels.
    return std::max(size.x, size.y) * std::min(std::max(scale.x, scale.y), 2 * std::min(scale.x, scale.y));
}

bool HasArea(const Corners& corners) {
    const Vec2 a = corners[2] - corners[0];
    const Vec2 b = corners[3] - corners[1];
    // The cross product of the diagonals is negative for a mirrored quad, which still passes;
    // zero, denormal, infinite and NaN areas do not.
    return std::isnormal(a.x * b.y - a.y * b.x);
}

}  // namespace

SortingLayer SortingLayerNamed(std::string_view name) {
    const Enumerator* layer = FindEnumerator(Enumerators<SortingLayer>(), name);
    if (layer == nullptr) throw ArgumentError("there is no sorting layer '{}'", name);
    return static_cast<SortingLayer>(layer->value);
}

void DrawList::AddSolid(const Paint& paint, const Rect& rect) {
    // Going through AddSprite means that a material's main texture, if it has one, is drawn here
    // too.
    AddSprite(paint, {}, rect);
}

void DrawList::AddSprite(const Paint& paint, const Sprite& sprite, const Rect& rect) {
    if (paint.material && paint.material.Settings().mainTexture) {
        const MaterialSettings& material = paint.material.Settings();
        const Rect uv{material.mainTextureOffset, material.mainTextureOffset + material.mainTextureScale};
        // The material's texture replaces the sprite's, and its offset and scale replace the
        // sprite's uv.
        AddTiles(paint, material.mainTexture, rect, uv, material.repeating);
    } else {
        Add(paint, sprite.Texture().ToPicture(), ExtentOf(rect, sprite.Uv()), CornersOf(rect),
            CornersOf(sprite.Uv()));
    }
}

void DrawList::AddSpritePart(const Paint& paint, const Sprite& sprite, const Rect& rect,
                             const Corners& part) {
    // The part cuts both the place and the uv, so the picture is cropped, not squeezed. The extent
    // stays that of the whole sprite, which keeps the resolution the same whatever the part.
    Add(paint, sprite.Texture().ToPicture(), ExtentOf(rect, sprite.Uv()), PointsOf(rect, part),
        PointsOf(sprite.Uv(), part));
}

void DrawList::AddSliced(const Paint& paint, const Sprite& sprite, const Rect& rect, float unitsPerPixel,
                         bool fillCenter) {
    if (sprite.Border() == Border{}) {
        AddSprite(paint, sprite, rect);
        return;
    }
    if (rect.IsEmpty()) return;

    const Vec2 low{sprite.Border().left, sprite.Border().bottom};
    const Vec2 high{sprite.Border().right, sprite.Border().top};
    float scale = unitsPerPixel;
    for (const int axis : {0, 1}) {
        // Borders that do not fit are shrunk, by one scale for both axes: borders of 10 and 10
        // pixels at 1 unit each, in a rect 10 wide, give 0.5, and the middle column is left
        // without width. An axis without borders is skipped, as it would divide by zero.
        if (low[axis] + high[axis] > 0) scale = std::min(scale, rect.Size()[axis] / (low[axis] + high[axis]));
    }
    const std::array cuts{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array uvCuts{Vec2(0), low / sprite.Size(), 1.0F - high / sprite.Size(), Vec2(1)};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return CornersOf({{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}});
            };
            // Each cell gets the extent of the whole sprite at the border's scale, so the
            // resolution does not depend on how far the middle is stretched.
            Add(paint, sprite.Texture().ToPicture(), sprite.Size() * scale, cell(cuts), cell(uvCuts));
        }
    }
}

void DrawList::AddTexture(const Paint& paint, const Texture& texture, const Rect& rect, const Rect& uv) {
    if (texture) {
        AddTiles(paint, texture, rect, uv, true);
    } else {
        AddSolid(paint, rect);
    }
}

void DrawList::AddGlyph(const Paint& paint, const Font& font, char32_t character, Vec2 pen, float size) {
    Add(paint, font.Glyph(character), Vec2(size), CornersOf({pen, pen + size}), CornersOf(kUnitRect));
}

void DrawList::Clear() {
    _order = {};
    _runs.clear();
    _quads.clear();
}

void DrawList::Sort() {
    if (std::ranges::is_sorted(_runs, {}, &Run::order)) return;
    // The sort is not stable, so ties are broken by position to keep quads of equal order as they
    // were added.
    std::ranges::sort(_runs, {}, [](const Run& run) { return std::pair(run.order, run.first); });
    _sorted.clear();
    for (Run& run : _runs) {
        // The old position must be read before the next line overwrites it with the new one.
        const auto first = std::make_move_iterator(_quads.begin() + run.first);
        run.first = SizeOf(_sorted);
        _sorted.insert(_sorted.end(), first, first + run.count);
    }
    _quads.swap(_sorted);
}

int DrawList::BackdropCount() const {
    int count = 0;
    for (const Run& run : _runs) {
        // This finds the whole backdrop only while Background sorts before the other layers.
        if (run.order.layer != SortingLayer::Background) break;
        count += run.count;
    }
    return count;
}

// An atlas cannot repeat one of its pictures, so every repetition is a quad of its own.
void DrawList::AddTiles(const Paint& paint, const Texture& texture, const Rect& rect, const Rect& uv,
                        bool repeating) {
    // A uv that runs backwards mirrors the picture; tiles are counted over an ordered copy, while
    // the original is kept for placing them.
    Rect covered{glm::min(uv.min, uv.max), glm::max(uv.min, uv.max)};
    if (!repeating) covered = covered.Intersection(kUnitRect);
    const Vec2 firstTile = glm::floor(covered.min);
    const Vec2 tiles = glm::min(glm::ceil(covered.max) - firstTile, Vec2(kMaxTiles));

    for (int row = 0; row < TruncateToInt(tiles.y); ++row) {
        for (int column = 0; column < TruncateToInt(tiles.x); ++column) {
            const Vec2 tile = firstTile + Vec2(column, row);
            const Rect part = covered.Intersection({tile, tile + 1.0F});
            // A uv from 0.5 to 2.5 along one side gives three tiles, with parts 0.5 to 1, 1 to 2
            // and 2 to 2.5; across the rect these take 0 to 0.25, 0.25 to 0.75 and 0.75 to 1.
            const Rect where{(part.min - uv.min) / uv.Size(), (part.max - uv.min) / uv.Size()};
            Add(paint, texture.ToPicture(), ExtentOf(rect, uv), PointsOf(rect, CornersOf(where)),
                CornersOf({part.min - tile, part.max - tile}));
        }
    }
}

void DrawList::Add(const Paint& paint, std::shared_ptr<const Picture> picture, Vec2 extent,
                   const Corners& corners, const Corners& uv) {
    const Affine& toScreen = paint.toScreen;
    Quad quad{
        .picture = std::move(picture),
        .corners = {toScreen.Point(corners[0]), toScreen.Point(corners[1]), toScreen.Point(corners[2]),
                    toScreen.Point(corners[3])},
        .uv = uv,
        .color = Pixel::From(paint.material ? paint.color * paint.material.Settings().tint : paint.color),
        .blend = paint.material ? paint.material.Settings().blend : BlendMode::Alpha,
        .clip = paint.clip,
        .crisp = paint.crisp};
    // Leaving before the run is touched means that no run is ever opened for a quad that is
    // dropped.
    if (quad.color.a == 0 || !HasArea(quad.corners) || (quad.clip && quad.clip->IsEmpty())) return;
    if (quad.picture) {
        quad.revision = quad.picture->Revision();
        quad.resolution = ResolutionOf(*quad.picture, toScreen, extent);
    }

    // Coming back to an earlier order opens a second run with it, which Sort places after the
    // first.
    if (_runs.empty() || _runs.back().order != _order) _runs.push_back({_order, SizeOf(_quads)});
    ++_runs.back().count;
    _quads.push_back(std::move(quad));
}

}  // namespace quoits

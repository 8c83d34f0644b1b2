/*
 * Paints a sheet in one colour, then stamps a clear square over each listed cell and hands the
 * result to the renderer.
 */
#include "foundation/texture_creator_script.h"

#include "engine/reflect/describe.h"
#include "engine/render/sprite_renderer.h"

namespace quoits {

QUOITS_TYPE(TextureCreatorScript, Component, Renderer, Size, Color, halfPointSize, PointUnit, Scale, Outer,
            HollowPoints)
    .Operation<&TextureCreatorScript::Create>("Create");

void TextureCreatorScript::Create() {
    Texture texture(Size, Color);
    const int reach = halfPointSize + Outer;
    const Vec2Int hole(2 * reach);
    emptyPoint.resize(static_cast<std::size_t>(std::int64_t{hole.x} * hole.y), kClear);

    *Point::TotalCols = PointUnit;
    *Point::TotalRows = PointUnit;
    for (const Point point : HollowPoints) {
        // Counts cells from the middle of the sheet: with the defaults, column 0 is centred at 500
        // + 50 * (0 - 5 + 1) = 300 and column 4 at 700.
        const Vec2Int centre = Size / 2 + halfPointSize * (2 * Vec2Int(point.Col, point.Row) - PointUnit + 1);
        texture.SetPixels(centre - reach, hole, emptyPoint);
    }
    Renderer->sprite = Sprite(texture);
}

}  // namespace quoits

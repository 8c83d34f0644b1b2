/*
 * Draws a sprite as a plain, sliced or masked quad around its pivot. `Draw` settles the transform
 * and paint, and each way of drawing takes its extent from `LocalRect`.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/reflect/describe.h"
#include "engine/scene/transform.h"

namespace quoits {

QUOITS_TYPE(SpriteMask, Component, points);
QUOITS_TYPE(SpriteRenderer, Drawable, sprite, color, material, flipX, flipY, drawMode, size, mask);

// The pivot lands on the local origin: 300 by 200 pixels with a centred pivot span (-1.5, -1) to
// (1.5, 1).
Rect SpriteRenderer::LocalRect() const {
    const Vec2 extent =
        *sprite && drawMode == SpriteDrawMode::Simple ? sprite->Size() / kPixelsPerUnit : *size;
    return {-extent * sprite->Pivot(), extent * (1.0F - sprite->Pivot())};
}

void SpriteRenderer::Draw(DrawList& list, const Affine& worldToScreen) {
    if (!*sprite && !(*material && material->Settings().mainTexture)) return;
    // Applied before the transform, so the sprite mirrors about its pivot and stays in place.
    const Affine flip{{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}};
    const Paint paint{.toScreen = worldToScreen * GetTransform().Place().toWorld * flip,
                      .color = color,
                      .material = material};
    // A mask goes before the draw mode, so a masked sprite is not sliced.
    if (*mask) {
        DrawMasked(list, paint, worldToScreen);
    } else if (drawMode == SpriteDrawMode::Sliced) {
        list.AddSliced(paint, sprite, LocalRect(), 1 / kPixelsPerUnit);
    } else {
        list.AddSprite(paint, sprite, LocalRect());
    }
}

/// Fills the mask with a fan of triangles, and has those clipped to the sprite.
void SpriteRenderer::DrawMasked(DrawList& list, Paint paint, const Affine& worldToScreen) const {
    const Rect rect = LocalRect();
    paint.clip = paint.toScreen.Bounds(rect);
    const Affine unitToScreen = paint.toScreen * Affine{{rect.Width(), 0}, {0, rect.Height()}, rect.min};
    // Goes through the screen because the mask has a transform of its own and need not move with
    // the sprite.
    const Affine maskToUnit =
        unitToScreen.Inverse() * worldToScreen * (*mask)->GetTransform().Place().toWorld;
    const auto corner = [&](std::size_t i) { return maskToUnit.Point((*mask)->points->at(i)); };
    // Four points give the triangles 0 1 2 and 0 2 3, the last corner doubled to fill a quad;
    // fewer than three draw nothing.
    for (std::size_t i = 2; i < (*mask)->points->size(); ++i)
        list.AddSpritePart(paint, sprite, rect, {corner(0), corner(i - 1), corner(i), corner(i)});
}

}  // namespace quoits

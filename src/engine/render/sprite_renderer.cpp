#include "engine/render/sprite_renderer.h"

#include "engine/reflect/describe.h"
#include "engine/scene/transform.h"

namespace quoits {

QUOITS_TYPE(SpriteRenderer, Drawable, sprite, color, material, flipX, flipY, drawMode, size);

Rect SpriteRenderer::LocalRect() const {
    const Vec2 extent = sprite && drawMode == SpriteDrawMode::Simple ? sprite.Size() / kPixelsPerUnit : size;
    return {-extent * sprite.Pivot(), extent * (1.0F - sprite.Pivot())};
}

void SpriteRenderer::Draw(DrawList& list, const Affine& worldToScreen) {
    if (!sprite && !(material && material->mainTexture)) return;
    const Affine flip{{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}};
    const Paint paint{.toScreen = worldToScreen * GetTransform().Place().toWorld * flip,
                      .color = color,
                      .material = material};
    if (drawMode == SpriteDrawMode::Sliced) {
        list.AddSliced(paint, sprite, LocalRect(), 1 / kPixelsPerUnit);
    } else {
        list.AddSprite(paint, sprite, LocalRect());
    }
}

}  // namespace quoits

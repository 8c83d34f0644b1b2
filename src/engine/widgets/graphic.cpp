/*
 * Draws a graphic by itself when it stands in the world, or with a paint prepared by the caller of
 * `DrawIn`.
 */
#include "engine/widgets/graphic.h"

#include "engine/reflect/describe.h"
#include "engine/widgets/canvas.h"

namespace quoits {

QUOITS_TYPE(Graphic, Drawable, color, material, raycastTarget, raycastMargin);

void Graphic::Draw(DrawList& list, const Affine& worldToScreen) {
    if (Canvas::Around(Object()) != nullptr) return;
    const Placement placement = GetTransform().Place();
    DrawIn(list, {.toScreen = worldToScreen * placement.toWorld}, placement.rect);
}

void Graphic::DrawIn(DrawList& list, Paint paint, const Rect& rect) const {
    paint.color = paint.color * color;
    paint.material = material;
    // The test comes after tinting, so a clear paint or a clear graphic adds nothing.
    if (paint.color.a > 0) AddShapes(list, paint, rect);
}

}  // namespace quoits

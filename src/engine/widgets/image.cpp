/*
 * Turns a sprite or texture into shapes that fill a rectangle. `Image::AddShapes` draws the sprite
 * sliced, whole or through `AddFill`, which cuts out a straight part or builds a fan around the
 * centre. `RawImage` passes its texture on with `uvRect`.
 */
#include "engine/widgets/image.h"

#include "engine/reflect/describe.h"
#include "engine/scene/transform.h"

namespace quoits {
namespace {

/// The pivot is the origin, so scaling the rectangle shrinks it towards the pivot.
Rect InProportion(const Rect& rect, Vec2 proportions) {
    const Vec2 stretch = rect.Size() / proportions;
    // The side with the larger stretch is reduced: for a 50 by 50 sprite in 200 by 100, stretches
    // of 4 and 2 give scales of 0.5 and 1, hence 100 by 100.
    const Vec2 scale = std::min(stretch.x, stretch.y) / stretch;
    return {rect.min * scale, rect.max * scale};
}

/// Where a hand from the centre of the unit square meets its edge, `turn` of the way round from the top.
Vec2 EdgePoint(float turn) {
    const Vec2 hand{std::sin(2 * kPi * turn), std::cos(2 * kPi * turn)};
    // Dividing by the longer component pushes the hand out to the square's edge; a `turn` of 0.125
    // gives the corner (1, 1).
    return 0.5F + 0.5F * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

QUOITS_TYPE(Image, Graphic, sprite, type, preserveAspect, borderScale, fillMethod, fillReversed, fillAmount)
    .Operation<&Image::SetNativeSize>("SetNativeSize");
QUOITS_TYPE(RawImage, Graphic, texture, uvRect);

void Image::SetNativeSize() {
    if (!*sprite) return;
    RectTransform& rect = GetRectTransform();
    // With the anchors together, the parent's size no longer counts and `sizeDelta` is the whole
    // size.
    rect.anchorMax = rect.anchorMin;
    rect.sizeDelta = sprite->Size();
}

void Image::AddShapes(DrawList& list, const Paint& paint, const Rect& rect) const {
    if (rect.IsEmpty()) return;
    if (type == ImageType::Sliced) {
        list.AddSliced(paint, sprite, rect, borderScale);
        return;
    }
    const Rect shown = *preserveAspect && *sprite ? InProportion(rect, sprite->Size()) : rect;
    if (type == ImageType::Filled && !(fillAmount >= 1)) {
        AddFill(list, paint, shown);
    } else {
        list.AddSprite(paint, sprite, shown);
    }
}

void Image::AddFill(DrawList& list, const Paint& paint, const Rect& rect) const {
    const float amount = Clamp01(fillAmount);
    if (fillMethod != FillMethod::Radial) {
        const int axis = fillMethod == FillMethod::Vertical ? 1 : 0;
        Rect part = kUnitRect;
        part.min[axis] = fillReversed ? 1 - amount : 0;
        part.max[axis] = fillReversed ? 1 : amount;
        list.AddSpritePart(paint, sprite, rect, CornersOf(part));
        return;
    }
    // Each quarter has its middle on a corner of the square, so straight edges follow the outline.
    // An amount of 0.3 takes two quarters; in the second, the middle and end are both held to 0.3.
    // Zero draws none.
    for (int quarter = 0; quarter < CeilToInt(amount * 4); ++quarter) {
        const auto edge = [&](float share) {
            const float turn = std::min((static_cast<float>(quarter) + share) / 4, amount);
            return EdgePoint(fillReversed ? -turn : turn);
        };
        list.AddSpritePart(paint, sprite, rect, {Vec2(0.5F), edge(0), edge(0.5F), edge(1)});
    }
}

void RawImage::AddShapes(DrawList& list, const Paint& paint, const Rect& rect) const {
    if (!rect.IsEmpty()) list.AddTexture(paint, texture, rect, uvRect);
}

}  // namespace quoits

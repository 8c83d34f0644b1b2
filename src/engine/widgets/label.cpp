/*
 * Lays out a label's text and draws its glyphs. `AddShapes` and `TextSize` both go through
 * `LayOut`, which updates the one layout that the label keeps; `AddText` then turns such a layout
 * into glyphs, for labels and for other callers.
 */
#include "engine/widgets/label.h"

#include "engine/reflect/describe.h"
#include "engine/scene/transform.h"

namespace quoits {
namespace {

/// How far an italic character leans, as a share of its height.
constexpr float kItalicSlant = 0.2F;

}  // namespace

QUOITS_TYPE(BaseLabel, Graphic, text, font, fontSize, alignment, wrap, lineSpacing, shrinkToFit, minFontSize,
            shadowColor, shadowOffset)
    .Operation<&BaseLabel::SetText>("SetText");
QUOITS_TYPE(Label, BaseLabel);
QUOITS_TYPE(StyledLabel, BaseLabel);

BaseLabel::BaseLabel(bool rich) : _rich(rich) {
    raycastTarget = false;
}

Vec2 BaseLabel::TextSize() const {
    return LayOut(GetTransform().Place().rect).Size();
}

void BaseLabel::AddShapes(DrawList& list, const Paint& paint, const Rect& rect) const {
    const TextLayout& layout = LayOut(rect);
    const Vec2 corner{rect.min.x, rect.max.y};
    // The shadow is added first, to lie behind the text, and takes on the paint's alpha so that
    // both fade together.
    if (shadowColor->a > 0) {
        Paint shadow = paint;
        shadow.color = shadowColor;
        shadow.color.a *= paint.color.a;
        AddText(list, shadow, layout, corner + *shadowOffset, false);
    }
    AddText(list, paint, layout, corner);
}

// The result refers to `_layout`, so the next call with another rectangle changes what an earlier
// caller still holds.
const TextLayout& BaseLabel::LayOut(const Rect& rect) const {
    _layout.Update(*text,
                   {.font = font,
                    .size = fontSize,
                    .box = rect.Size(),
                    .alignment = alignment,
                    .wrap = wrap && rect.Width() > 0,
                    .lineSpacing = lineSpacing,
                    .leastSize = shrinkToFit && !rect.IsEmpty() ? std::optional(minFontSize) : std::nullopt,
                    .rich = _rich});
    return _layout;
}

void AddText(DrawList& list, const Paint& paint, const TextLayout& layout, Vec2 corner, bool ownColors) {
    const Font& font = layout.Settings().font;
    Paint styled = paint;
    for (const auto& [character, offset] : layout.Glyphs()) {
        const Vec2 pen = corner + offset;
        styled.color = ownColors ? character.color.value_or(paint.color) : paint.color;
        // Alphas multiply even without `ownColors`: a half clear tag in a half clear label gives
        // 0.25.
        styled.color.a = paint.color.a * character.color.value_or(kWhite).a;
        // The shear is zero at the height of the pen, so the glyph leans without shifting: a point
        // 10 above the pen moves 2 to the right.
        styled.toScreen = character.italic
                              ? paint.toScreen * Affine{{1, 0}, {kItalicSlant, 1}, {-kItalicSlant * pen.y, 0}}
                              : paint.toScreen;
        list.AddGlyph(styled, font, character.code, pen, character.size);
        // Bold is the same glyph drawn again, a little to the right, in proportion to its size.
        if (character.bold) {
            list.AddGlyph(styled, font, character.code, pen + Vec2(kBoldStroke * character.size, 0),
                          character.size);
        }
    }
}

}  // namespace quoits

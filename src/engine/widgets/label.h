#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/widgets/graphic.h"

namespace quoits {

/// Text in a rectangle. Lengths are in the object's own units, also in the world. On an object without a
/// rectangle the text is aligned to the object's position, and neither wraps nor shrinks.
///
/// A label is not a raycast target unless it is told to be.
class BaseLabel : public Graphic {
public:
    /// UTF-8.
    Shown<std::string> text;
    Shown<Font> font;
    Shown<float> fontSize = 24;
    Shown<Alignment> alignment = Alignment::Center;
    Shown<bool> wrap = true;
    /// A factor on the distance between baselines.
    Shown<float> lineSpacing = 1;
    /// Makes a text that would overflow smaller, down to `minFontSize`.
    Shown<bool> shrinkToFit = false;
    Shown<float> minFontSize = 10;
    /// A clear shadow is none.
    Shown<Color> shadowColor = kClear;
    Shown<Vec2> shadowOffset{Vec2{0, -2}};

    void SetText(const std::string& value) { text = value; }
    /// The room that the text takes as it is laid out in the present rectangle.
    Vec2 TextSize() const;

protected:
    explicit BaseLabel(bool rich);

private:
    void AddShapes(DrawList& list, const Paint& paint, const Rect& rect) const override;
    const TextLayout& LayOut(const Rect& rect) const;

    bool _rich;
    mutable TextLayout _layout;
};

/// Shows its text as it stands.
class Label final : public BaseLabel {
public:
    Label() : BaseLabel(false) {}
};

/// Understands <b>, <i>, <color=#RRGGBB> and <size=30>; see `ReadCharacters`.
class StyledLabel final : public BaseLabel {
public:
    StyledLabel() : BaseLabel(true) {}
};

/// Draws the glyphs with the top left corner of their box at `corner`. Without `ownColors`, colour tags give
/// only their alpha, as a shadow needs.
void AddText(DrawList& list, const Paint& paint, const TextLayout& layout, Vec2 corner,
             bool ownColors = true);

}  // namespace quoits

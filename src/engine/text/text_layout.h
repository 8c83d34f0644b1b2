#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/math/math.h"
#include "engine/text/font.h"
#include "engine/text/styled_text.h"

namespace quoits {

/// Where something stands in a rectangle that is larger than itself.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BOOST_DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The share of the spare room that lies to the left (x) and above (y).
Vec2 SpareShare(Alignment alignment);

/// Everything but the text that decides where its characters go.
struct TextSettings {
    Font font;
    float size = 24;
    Vec2 box;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    /// A factor on the distance between baselines.
    float lineSpacing = 1;
    /// When set, the text shrinks until it fits the box, but not below this size.
    std::optional<float> leastSize;
    /// Whether tags are understood; see `ReadCharacters`.
    bool rich = false;

    bool operator==(const TextSettings&) const = default;
};

struct PlacedGlyph {
    StyledCharacter character;
    /// On the baseline, from the top left corner of the box, with y up.
    Vec2 pen;
};

/// Text broken into lines and placed in a box, which it may overflow. Lines break at blanks and after
/// hyphens, and inside a word only when that is wider than the box.
class TextLayout {
public:
    /// Costs one comparison when nothing has changed since the last call.
    void Update(std::string_view text, const TextSettings& settings);

    /// Without the blanks.
    std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }
    /// Of the widest line, and of all lines together.
    Vec2 Size() const { return _size; }
    const TextSettings& Settings() const { return _settings; }

private:
    std::string _text;
    TextSettings _settings;
    std::vector<PlacedGlyph> _glyphs;
    Vec2 _size;
};

}  // namespace quoits

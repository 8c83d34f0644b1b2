#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quoits {

class Picture;

/// A handle to a typeface. A scene names one by its asset's path; the default font is the game's own face.
///
/// Lengths are in ems (multiply by the font size) and do not depend on the size at which the text is shown,
/// so a layout holds in every window. `DrawList::AddGlyph` draws a character.
class Font {
public:
    /// The empty text gives the default font; a missing or faulty asset raises.
    static Font FromText(std::string_view path);
    const std::string& ToText() const;

    /// Opens the default font now, so that a program learns at its start that it is missing.
    static void RequireDefault() { Font().Get(); }

    /// False for the default font.
    explicit operator bool() const { return _face != nullptr; }
    bool operator==(const Font&) const = default;

    /// From the baseline up to the top of a line.
    float Ascent() const;
    /// From the baseline down to the bottom of a line; positive.
    float Descent() const;
    float LineHeight() const { return Ascent() + Descent(); }

    /// A character that the face lacks is measured and drawn as "?".
    float Advance(char32_t character) const;
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right) const;
    /// Its unit square is one em, with the pen at the bottom left.
    const std::shared_ptr<const Picture>& Glyph(char32_t character) const;

private:
    class Face;

    Face& Get() const;

    std::shared_ptr<Face> _face;
};

}  // namespace quoits

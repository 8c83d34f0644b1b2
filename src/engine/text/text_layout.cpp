/*
 * Breaks styled characters into lines and places them in a box, shrinking them if the settings ask
 * for it. Update decodes the text, ScaleToFit tries Paragraphs at several scales, and the
 * Paragraphs of the chosen scale places the glyphs. Lines are measured at full size against a box
 * divided by the scale, so pens, sizes and the total must be multiplied by the scale afterwards.
 */
#include "engine/text/text_layout.h"

#include <limits>

#include "engine/base/error.h"

namespace quoits {
namespace {

/// A text that was measured to fit must not wrap for a rounding error.
constexpr float kSlack = 1.0001F;
constexpr int kShrinkSteps = 8;

struct Line {
    int first = 0;
    /// Past its last character that is not a blank.
    int end = 0;
    float width = 0;
    /// Of its largest character.
    float size = 0;
};

/// The lines of a text at its full size.
class Paragraphs {
public:
    Paragraphs(std::span<const StyledCharacter> characters, const TextSettings& settings, float scale)
        : _characters(characters), _settings(settings), _room(settings.box / scale) {
        // AddLine returns one past the line feed or the end. So "a" gives 2 and stops, while "a\n"
        // gives 2, which equals its length, and gets a last empty line.
        for (int next = 0; next <= SizeOf(_characters) && !_characters.empty();) next = AddLine(next);
        for (const Line& line : _lines) {
            _size = {std::max(_size.x, line.width),
                     _size.y + Drop(line) + _settings.font.Descent() * line.size};
        }
    }

    Vec2 Size() const { return _size; }
    // A split word counts as not fitting, so shrinking goes on in search of a scale that keeps
    // words whole.
    bool Fits() const { return !_splitAWord && _size.x <= _room.x * kSlack && _size.y <= _room.y * kSlack; }

    void Place(float scale, std::vector<PlacedGlyph>& glyphs) const {
        const Vec2 share = SpareShare(_settings.alignment);
        // Negative when the text is higher than the box; centred text then sticks out equally
        // above and below.
        float top = (_room.y - _size.y) * share.y;
        for (const Line& line : _lines) {
            Vec2 pen{(_room.x - line.width) * share.x, -top - Drop(line)};
            top += Drop(line) + _settings.font.Descent() * line.size;
            for (int i = line.first; i < line.end; ++i) {
                // Must add up as in AddLine, or glyphs would not match the measured width. Blanks
                // move the pen too, though they place no glyph.
                if (i > line.first) pen.x += Advance(i - 1) + Kerning(i);
                if (IsBlank(i)) continue;
                glyphs.push_back({_characters[i], pen * scale});
                glyphs.back().character.size *= scale;
            }
        }
    }

private:
    bool IsBlank(int index) const { return _characters[index].code == U' '; }

    float Advance(int index) const {
        const StyledCharacter& character = _characters[index];
        return (_settings.font.Advance(character.code) + (character.bold ? kBoldStroke : 0)) * character.size;
    }

    /// With the character before.
    float Kerning(int index) const {
        const StyledCharacter& character = _characters[index];
        return _settings.font.Kerning(_characters[index - 1].code, character.code) * character.size;
    }

    /// From the bottom of the line above to the baseline.
    float Drop(const Line& line) const {
        // The first line is known by its address, so this needs a reference into _lines, not a
        // copy. Later lines add the leading: a spacing of 1.5 puts half a line height in between.
        const float leading = &line == _lines.data() ? 0 : _settings.lineSpacing - 1;
        return (_settings.font.Ascent() + _settings.font.LineHeight() * leading) * line.size;
    }

    /// Gives where the next line starts: past the end of the text after the last.
    int AddLine(int first) {
        const float limit = _settings.wrap ? _room.x * kSlack : std::numeric_limits<float>::infinity();
        // An empty line takes the size of its line feed, or of the last character at the end of
        // the text.
        const float emptySize = _characters[std::min(first, SizeOf(_characters) - 1)].size;
        Line line{first, first, 0, emptySize};
        Line atBreak = line;
        int afterBreak = first;
        float pen = 0;
        int i = first;
        for (; i < SizeOf(_characters) && _characters[i].code != U'\n'; ++i) {
            pen += Advance(i) + (i > first ? Kerning(i) : 0);
            if (!IsBlank(i)) {
                // Only a visible character can overflow, so trailing blanks never wrap. The second
                // condition keeps at least one character on each line; without it a very narrow
                // box would make no progress.
                if (pen > limit && line.end > first) {
                    // Without a break after something visible, the word is cut before this
                    // character. Otherwise the line ends at the last break, and what followed it
                    // is measured again on the next line.
                    const bool split = atBreak.end == first;
                    _splitAWord |= split;
                    _lines.push_back(split ? line : atBreak);
                    return split ? i : afterBreak;
                }
                line = {first, i + 1, pen, std::max(line.size, _characters[i].size)};
            }
            // A hyphen after a blank is no break, which keeps "-5" together.
            if (IsBlank(i) || (_characters[i].code == U'-' && i > first && !IsBlank(i - 1))) {
                atBreak = line;
                afterBreak = i + 1;
            }
        }
        _lines.push_back(line);
        return i + 1;
    }

    std::span<const StyledCharacter> _characters;
    // Borrowed, as the characters are: both must outlive this object.
    const TextSettings& _settings;
    /// The box, enlarged by as much as the text is to be shrunk.
    Vec2 _room;
    std::vector<Line> _lines;
    Vec2 _size;
    bool _splitAWord = false;
};

float ScaleToFit(std::span<const StyledCharacter> characters, const TextSettings& settings) {
    const auto fits = [&](float scale) { return Paragraphs(characters, settings, scale).Fits(); };
    if (!settings.leastSize || fits(1)) return 1;
    // The floor of 0.01 keeps the box from being divided by zero.
    float small = std::max(Clamp01(*settings.leastSize / settings.size), 0.01F);
    float large = 1;
    // Halves the range each time: with sizes 12 and 24 it shrinks from 0.5 to about 0.002. `small`
    // either fits or is still the least scale, at which the text may overflow.
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

}  // namespace

Vec2 SpareShare(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // Relies on the enum listing rows of three: Center is 4, so (1, 1) / 2 = (0.5, 0.5).
    return Vec2(Vec2Int(index % 3, index / 3)) / 2.0F;
}

void TextLayout::Update(std::string_view text, const TextSettings& settings) {
    if (text == _text && settings == _settings) return;
    const std::vector<StyledCharacter> characters = ReadCharacters(text, settings.size, settings.rich);
    const float scale = ScaleToFit(characters, settings);
    const Paragraphs paragraphs(characters, settings, scale);
    _glyphs.clear();
    paragraphs.Place(scale, _glyphs);
    _size = paragraphs.Size() * scale;
    // Kept last, so that after an exception in the steps above the next call does the work again.
    _text = text;
    _settings = settings;
}

}  // namespace quoits

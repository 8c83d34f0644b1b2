/*
 * Turns UTF-8 text into characters that each carry a size, colour, boldness and slant.
 * ReadCharacters walks the text from front to back; with tags enabled it first offers the front to
 * OpenTags, and what is no tag is decoded by TakeCharacter and stamped with the style open at that
 * point. Both take what they consume off the same view, which is how the loop moves on and ends.
 */
#include "engine/text/styled_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <utility>

namespace quoits {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::size_t kLongestTag = 24;
constexpr float kLargestSize = 1000;

constexpr std::array<std::pair<std::string_view, Color>, 8> kNamedColors{{
    {"black", kBlack},
    {"white", kWhite},
    {"red", {1, 0, 0}},
    {"green", {0, 1, 0}},
    {"blue", {0, 0, 1}},
    {"yellow", {1, 1, 0}},
    {"orange", {1, 0.5F, 0}},
    {"grey", {0.5F, 0.5F, 0.5F}},
}};

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits tell the length: none for ASCII, one for a stray continuation byte, two
    // to four for the whole sequence. 0xC3 0xA9 gives length 2, then 3, then 3 << 6 | 0x29 = 0xE9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text, so it is still read as a character of
        // its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6U | (text.front() & 0x3FU);
        text.remove_prefix(1);
    }
    // The least code that needs two, three or four bytes. Longer spellings are refused: 0xC0 0x80
    // decodes to 0, which is below 0x80.
    constexpr std::array<char32_t, 3> kLeast{0x80, 0x800, 0x10000};
    return code < kLeast[length - 2] || code > 0x10FFFF ? kReplacement : code;
}

std::optional<Color> ReadColor(std::string_view text) {
    for (const auto& [name, color] : kNamedColors) {
        if (text == name) return color;
    }
    const bool isHex = (text.size() == 7 || text.size() == 9) && text.front() == '#' &&
                       text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
    return isHex ? std::optional(Color::FromText(text)) : std::nullopt;
}

std::optional<float> ReadSize(std::string_view text, float labelSize) {
    float size = 0;
    const std::string_view unit(std::from_chars(text.begin(), text.end(), size).ptr, text.end());
    // Text that is no number leaves the size at 0 and fails here. The test is negated so that a
    // NaN fails as well.
    if (!(size > 0 && size <= kLargestSize)) return std::nullopt;
    // Per cent of the label's size, not of an enclosing tag's: 80% in a label of 30 is 24, at any
    // depth.
    if (unit == "%") return labelSize * size / 100;
    return unit.empty() ? std::optional(size) : std::nullopt;
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(float size) : _labelSize(size) {}

    /// Takes a tag off the front of the text, if one stands there.
    bool Take(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        // The '>' must be among the first 24 bytes, brackets included. On failure the text is left
        // as it was, so the '<' is then read as a character.
        const std::size_t end = text.substr(0, kLongestTag).find('>');
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    StyledCharacter Style(char32_t code) const {
        return {.code = code,
                .size = _sizes.empty() ? _labelSize : _sizes.back(),
                .color = _colors.empty() ? std::nullopt : std::optional(_colors.back()),
                .bold = _bold,
                .italic = _italic};
    }

private:
    template <class T>
    static bool Open(std::vector<T>& open, const std::optional<T>& value) {
        if (value) open.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static void Close(std::vector<T>& open) {
        // A closing tag with nothing open is still taken off the text, but changes no style.
        if (!open.empty()) open.pop_back();
    }

    bool Apply(std::string_view tag) {
        // Without a '=' the sum wraps to 0 and this is the whole tag; only the two branches that
        // require a '=' read it.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return Open(_colors, ReadColor(value));
        if (tag.starts_with("size=")) return Open(_sizes, ReadSize(value, _labelSize));
        if (tag == "b" || tag == "/b") {
            // A flag, unlike colours and sizes, which nest: one closing tag ends bold however
            // often it was opened.
            _bold = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            _italic = tag == "i";
        } else if (tag == "/color") {
            Close(_colors);
        } else if (tag == "/size") {
            Close(_sizes);
        } else {
            return false;
        }
        return true;
    }

    float _labelSize;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    bool _bold = false;
    bool _italic = false;
};

}  // namespace

std::vector<StyledCharacter> ReadCharacters(std::string_view text, float size, bool rich) {
    std::vector<StyledCharacter> characters;
    // Each character uses up at least one byte, so the list never has to grow.
    characters.reserve(text.size());
    OpenTags tags(size);
    while (!text.empty()) {
        if (rich && tags.Take(text)) continue;
        const char32_t code = TakeCharacter(text);
        // Dropping the carriage return leaves a plain line feed of "\r\n", and a tab becomes a
        // blank at which the layout may break.
        if (code != U'\r') characters.push_back(tags.Style(code == U'\t' ? U' ' : code));
    }
    return characters;
}

}  // namespace quoits

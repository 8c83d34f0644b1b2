/*
 * Checks how text is split into styled characters and laid out in lines. Widths are measured with
 * the real font first and then used to build boxes, so no glyph width is written down here. The
 * fixture holds a single layout, and a returned reference shows whatever was laid out last.
 */
#include "engine/text/text_layout.h"

#include "support/engine_test.h"

namespace quoits {
namespace {

class TextLayoutTest : public EngineTest {
protected:
    // Overwrites the shared layout, so anything needed from an earlier result must be read or
    // copied before the next call. WidthOf goes through here too.
    const TextLayout& Lay(std::string_view text, const TextSettings& settings) {
        _layout.Update(text, settings);
        return _layout;
    }

    float WidthOf(std::string_view text) { return Lay(text, {.wrap = false}).Size().x; }

    /// The glyphs, with a bar where a new line starts.
    static std::string Lines(const TextLayout& layout) {
        // Blanks produce no glyph and so vanish: "oooo oo" reads "oooooo". An empty line adds no
        // bar of its own, and the cast to char limits this to ASCII.
        std::string lines;
        const PlacedGlyph* last = nullptr;
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            if (last != nullptr && glyph.pen.y != last->pen.y) lines += '|';
            lines += static_cast<char>(glyph.character.code);
            last = &glyph;
        }
        return lines;
    }

private:
    TextLayout _layout;
};

std::u32string Codes(std::string_view text, bool rich) {
    std::u32string codes;
    for (const StyledCharacter& character : ReadCharacters(text, 20, rich)) codes += character.code;
    return codes;
}

TEST_F(TextLayoutTest, BreaksAtBlanksAndHyphensAndInsideAWordOnlyWhenItMust) {
    // The box fits "oooo oo" exactly. Blanks at a break take no room, a hyphen stays at the end of
    // its line, and a word that starts with one moves down whole. A word too long for a line is
    // split after six letters, because a seventh is wider than the blank that was measured.
    const TextSettings box{.box = {WidthOf("oooo oo"), 500}};
    for (const auto& [text, lines] :
         std::vector<std::pair<std::string, std::string>>{{"oooo oo", "oooooo"},
                                                          {"oooo oo   oo", "oooooo|oo"},
                                                          {"oooo ooo", "oooo|ooo"},
                                                          {"oooo-ooo", "oooo-|ooo"},
                                                          {"ooo -ooo", "ooo|-ooo"},
                                                          {"oooooooo", "oooooo|oo"},
                                                          {"o\r\no", "o|o"},
                                                          {"", ""}}) {
        EXPECT_EQ(Lines(Lay(text, box)), lines) << text;
    }
    // Even a box without width takes one glyph per line; otherwise the layout could not advance.
    EXPECT_EQ(Lines(Lay("ab c", {.box = {0, 0}})), "a|b|c");
}

TEST_F(TextLayoutTest, AlignsEachLineAndSpacesBaselines) {
    const float width = WidthOf("oo");
    const float line = Font().LineHeight() * 24;
    const TextLayout& layout =
        Lay("oo  \n\no", {.box = {200, 300}, .alignment = Alignment::BottomRight, .lineSpacing = 2});
    // Three lines, the middle one empty: one line height plus two steps of 2 make 5, and the outer
    // baselines lie 4 apart. Heights run downwards as negative y, so the last baseline sits one
    // descent above -300.
    EXPECT_NEAR(layout.Size().y, 5 * line, 0.01);
    // The trailing blanks do not count towards the width of a right-aligned line.
    EXPECT_NEAR(layout.Glyphs().front().pen.x, 200 - width, 0.01);
    EXPECT_NEAR(layout.Glyphs().back().pen.y, -300 + Font().Descent() * 24, 0.01);
    EXPECT_NEAR(layout.Glyphs().front().pen.y - layout.Glyphs().back().pen.y, 4 * line, 0.01);
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitAWordButNotBelowTheLeastSize) {
    const float width = WidthOf("Congratulations");
    // At the default size of 24 the word is twice as wide as the box, so it shrinks to 12, still
    // above the least size.
    const TextLayout& half = Lay("Congratulations", {.box = {width / 2, 500}, .leastSize = 6});
    EXPECT_EQ(Lines(half), "Congratulations");
    EXPECT_NEAR(half.Glyphs().front().character.size, 12, 0.1);
    // Nothing of size 6 fits here, but the size stops there and the text overflows.
    EXPECT_FLOAT_EQ(Lay("Congratulations", {.box = {5, 5}, .leastSize = 6}).Glyphs().front().character.size,
                    6);
}

TEST(StyledTextTest, TagsNestAndUnknownOnesAreText) {
    // The tags cross: b closes while size and colour are still open. So "b" is bold, blue and 10,
    // "c" is plain, red and 10, and "d" is back to 20 with no colour of its own.
    const auto read =
        ReadCharacters("<b><color=red>a<size=50%><color=#0000FF>b</color></b>c</size></color>d", 20, true);
    ASSERT_EQ(read.size(), 4);
    EXPECT_TRUE(read[1].bold && !read[2].bold);
    EXPECT_EQ(read[1].color, (Color{0, 0, 1}));
    EXPECT_EQ(read[2].color, (Color{1, 0, 0}));
    EXPECT_EQ(read[3].color, std::nullopt);
    EXPECT_EQ(read[2].size, 10);
    EXPECT_EQ(read[3].size, 20);

    // A closing tag of a known kind vanishes even if nothing is open. Unknown tags, bad values and
    // an unfinished tag stay as text.
    EXPECT_EQ(Codes("</size>1<2<u><color=#12><size=nan><b", true), U"1<2<u><color=#12><size=nan><b");
    EXPECT_EQ(Codes("<b>", false), U"<b>");
}

TEST(StyledTextTest, DecodesUtf8AndReplacesFaultyBytes) {
    EXPECT_EQ(Codes("é€😀", false), U"é€😀");
    // A stray continuation byte, an overlong pair and a sequence cut short each give one
    // replacement character, not one for each byte.
    EXPECT_EQ(Codes("\x80-\xC0\x80-\xE2\x82", false), U"\uFFFD-\uFFFD-\uFFFD");
}

}  // namespace
}  // namespace quoits

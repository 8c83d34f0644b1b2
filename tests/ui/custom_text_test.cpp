/*
 * Lays out strings in a bitmap font built from a 100 by 200 glyph and compares the x positions of
 * the images that show. Each case goes through SetText, directly or by way of the index binding,
 * on one text object that keeps its images between calls. The last case damages the loaded font
 * table in place to see which errors SetText raises.
 */
#include "ui/custom_text.h"

#include "engine/widgets/image.h"
#include "game_support/kernel_test.h"
#include "ui/bindings/binding_action.h"

namespace quoits {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CustomTextTest : public KernelTest {
protected:
    CustomTextTest() {
        AddAsset("art/glyph.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="200"/>)");
        // Entries are keyed by character code: 49 is '1', 50 is '2' and 63 is '?'. Only '2'
        // carries an extra measure, so its step to the next glyph differs.
        AddAsset("fonts/digits.json", R"({"Characters":
            [[49, "art/glyph.svg"], [50, "art/glyph.svg", 7], [63, "art/glyph.svg"]]})");
        LoadScene(R"([{"name": "Text", "rect": {},
            "components": {"MyCustomText": {"fontData": "fonts/digits"}, "IndexBindingTextChange": {}}}])");
    }

    static MyCustomText& Text() { return Get<MyCustomText>("Text"); }

    /// Where the glyphs that show stand.
    static std::vector<float> LayOut(const std::string& text) {
        Text().SetText(text);
        std::vector<float> positions;
        for (const auto& image : Object("Text").GetComponentsInChildren<Image>()) {
            positions.push_back(image->GetTransform().LocalPosition().x);
        }
        return positions;
    }
};

TEST_F(CustomTextTest, GlyphsAreScaledAndSpacedByTheirOwnMeasures) {
    EXPECT_THAT(LayOut("121"), ElementsAre(0, 25.125F, 51.125F));
    EXPECT_EQ(Get<RectTransform>("char 2").sizeDelta, Vec2(25, 50));
    // The font has no 'x', so no image shows for it, but the next glyph still moves on by 1, from
    // 25.125 to 26.125.
    EXPECT_THAT(LayOut("1x1"), ElementsAre(0, 26.125F));
    // A character outside the font's range still draws a glyph here, with the same step as '1'.
    EXPECT_THAT(LayOut("€1"), ElementsAre(0, 25.125F));

    Text().alignCenter = true;
    EXPECT_THAT(LayOut("1"), ElementsAre(0));
    // Centring moves the row back by half the distance between the first and last glyph: 26 / 2 =
    // 13.
    EXPECT_THAT(LayOut("21"), ElementsAre(-13, 13));
}

TEST_F(CustomTextTest, ImagesAreReusedAndTheSurplusHidden) {
    Get<BaseIndexBindingAction>("Text").OnChanged(1212);
    EXPECT_EQ(LayOut("11").size(), 2U);
    EXPECT_THAT(LayOut(""), IsEmpty());
    // The four images made for 1212 remain as children, although the last two texts needed two and
    // none.
    EXPECT_EQ(Text().GetTransform().ChildCount(), 4);
}

TEST_F(CustomTextTest, AFaultyFontRaisesAnError) {
    EXPECT_THROW(CustomFontAsset::FromText("fonts/none"), FormatError);
    auto& characters = Text().fontData->Characters;
    characters.push_back(characters.front());
    EXPECT_THROW(Text().SetText("1"), DuplicateKeyError);
    // The duplicate is replaced by an entry without an image. SetText still fails although '3' is
    // not in the text, so the whole table is checked and not just the characters used.
    characters.back() = {.Index = '3'};
    EXPECT_THROW(Text().SetText("1"), ArgumentError);
}

}  // namespace
}  // namespace quoits

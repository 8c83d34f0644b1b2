/*
 * Loads SVG assets, pixel textures, PNG data and glyphs through the real rasteriser that
 * `PictureTest` provides. Good input is checked by its size, pixels or measures, bad input by the
 * type of error and the name it mentions. Pixel coordinates of a `Texture` count from the bottom
 * left, while a rasterised bitmap counts its rows from the top.
 */
#include "engine/base/error.h"
#include "engine/render/picture_test.h"
#include "engine/text/font.h"

namespace quoits {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using TextureTest = PictureTest;
using FontTest = PictureTest;

constexpr Color kRed{1, 0, 0, 1};

TEST_F(TextureTest, AnSvgGivesItsSizePivotAndBorder) {
    // The attributes mix a unit, spaces round the equals sign, both kinds of quote and a comma
    // between numbers; all have to be read.
    const Sprite sprite = Svg(R"(width="40px" height = '20' data-pivot="0.25 1" data-border="1 2, 3 4")");
    EXPECT_EQ(sprite.Size(), Vec2(40, 20));
    EXPECT_EQ(sprite.Pivot(), Vec2(0.25F, 1));
    EXPECT_EQ(sprite.Border(), (Border{1, 2, 3, 4}));
    EXPECT_EQ(sprite, Sprite::FromText(sprite.ToText()));
    // Without width and height, the size comes from the view box, whose corner does not count.
    EXPECT_EQ(Svg(R"(viewBox="5 5 30 10")").Size(), Vec2(30, 10));
}

TEST_F(TextureTest, AFaultyAssetIsNamed) {
    // No size at all, a width of zero, a percentage, no height, a pivot of one number, and borders
    // of 3 + 3 on a width of 4.
    for (const char* root :
         {"", R"(width="0" height="4")", R"(width="50%" height="4")", R"(width="4)",
          R"(width="4" height="4" data-pivot="1")", R"(width="4" height="4" data-border="3 0 3 0")"}) {
        EXPECT_THAT([&] { Svg(root); }, ThrowsMessage<FormatError>(HasSubstr("art/"))) << root;
    }
    EXPECT_THAT([] { Sprite::FromText("art/none.svg"); }, ThrowsMessage<Error>(HasSubstr("art/none.svg")));
}

TEST_F(TextureTest, PixelsCountFromTheBottomLeftAndSurviveAPng) {
    Texture texture({3, 2});
    // The first pair is the corner and the second the size, so this sets (1, 0) to red and (2, 0)
    // to white.
    texture.SetPixels({1, 0}, {2, 1}, std::array{kRed, kWhite});
    const Texture copy = Texture::FromPng(texture.ToPng());
    EXPECT_EQ(copy.GetPixel(1, 0), kRed);
    EXPECT_EQ(copy.GetPixel(1, 1), kClear);
    // The bottom row of two is row 1 in the bitmap.
    EXPECT_EQ(copy.ToPicture()->Rasterise(1, kUnitRect).bitmap.At(2, 1), Pixel::From(kWhite));
}

TEST_F(TextureTest, MisuseRaises) {
    Texture texture({2, 2});
    // Starts at x = 1 and is 2 wide, so it runs past a width of 2. The next line offers one colour
    // for four pixels.
    EXPECT_THROW(texture.SetPixels({1, 1}, {2, 1}, std::array{kRed, kRed}), ArgumentError);
    EXPECT_THROW(texture.SetPixels({0, 0}, {2, 2}, std::array{kRed}), ArgumentError);
    EXPECT_THROW(texture.GetPixel(0, 2), IndexError);
    EXPECT_THROW(Sprite(texture, {{1, 1}, {3, 2}}, {}), ArgumentError);
    EXPECT_THROW(Texture({0, 4}), ArgumentError);
    EXPECT_THROW(Texture().Size(), UnsetReferenceError);
    EXPECT_THROW(Svg(R"(width="4" height="4")").Texture().ToPng(), NotSupportedError);
}

TEST_F(TextureTest, ADownloadThatIsNoSoundPngOfModestSizeIsRefused) {
    const std::string png = Texture({8, 8}, kRed).ToPng();
    // After the signature and the header, a chunk that claims more than follows: libpng would read on for
    // ever.
    const std::string overlong = png.substr(0, 33) + std::string("\0\0\0\x78tRNS\x9C\x63\x60", 11);
    // In turn: nothing, another format, a cut inside the header, a cut after it, the overlong
    // chunk, a file without its 12-byte end chunk, and an intact image that is one pixel too wide.
    for (const std::string& bytes :
         {std::string(), std::string("<html>"), png.substr(0, 16), png.substr(0, 45), overlong,
          png.substr(0, png.size() - 12), Texture({Texture::kMaxPngSide + 1, 1}).ToPng()}) {
        EXPECT_THROW(Texture::FromPng(bytes), FormatError) << bytes.size();
    }
}

TEST_F(FontTest, MeasuresInEmsWithKerningAndAStandInForUnknownCharacters) {
    const Font font;
    EXPECT_NEAR(font.LineHeight(), 1.25F, 0.05F);
    EXPECT_GT(font.Advance('W'), 2 * font.Advance('i'));
    EXPECT_LT(font.Kerning('A', 'V'), -0.03F);
    EXPECT_NEAR(font.Kerning('f', 'i'), 0, 0.02F);
    // The font has no glyph for this character, so it is as wide as the question mark that stands
    // in for it.
    EXPECT_EQ(font.Advance(U'\u4F60'), font.Advance('?'));
}

TEST_F(FontTest, GlyphsStandOnTheBaseline) {
    const auto bounds = [](char32_t character) {
        return Font().Glyph(character)->Rasterise(100, kUnitRect).bounds;
    };
    EXPECT_NEAR(bounds('H').min.y, 0, 0.025F);
    // The ring above the letter must not shift it off the baseline.
    EXPECT_NEAR(bounds(U'\u00C5').min.y, 0, 0.025F);
    EXPECT_LT(bounds('j').min.y, -0.1F);
    EXPECT_TRUE(Font().Glyph(' ')->Rasterise(100, kUnitRect).bitmap.IsEmpty());
}

TEST_F(FontTest, AMissingFontSaysWhatToInstall) {
    // Replaces the fixture's rasteriser with one whose font file does not exist.
    ports.Provide<Rasteriser, SdlRasteriser>("/nowhere/font.ttf");
    EXPECT_THAT([] { Font().Ascent(); }, ThrowsMessage<Error>(HasSubstr("fonts-quicksand")));
}

}  // namespace
}  // namespace quoits

/*
 * Checks generated textures by reading single pixels: the ready-made disc and ring, a PNG carried
 * through base64 text, and a sheet in which a scene component cuts a hole.
 */
#include "engine/base/error.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/static_texture.h"
#include "foundation/texture_creator_script.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using namespace StaticTexture;

using MadeTextures = EngineTest;

TEST_F(MadeTextures, TheDiscIsFilledAndTheRingHollow) {
    EXPECT_EQ(CircleTexture(), CircleTexture());
    EXPECT_EQ(CircleTexture().Size(), Vec2(128));
    EXPECT_EQ(CircleTexture().GetPixel(64, 64), kWhite);
    EXPECT_EQ(CircleTexture().GetPixel(0, 0).a, 0);
    // The pixel (64, 4) lies 60 from the centre of the 128 pixel square, so the ring's band has to
    // run close to the edge.
    EXPECT_EQ(RingTexture().GetPixel(64, 64).a, 0);
    EXPECT_EQ(RingTexture().GetPixel(64, 4), kWhite);
}

TEST_F(MadeTextures, ATextureSurvivesBase64) {
    for (int width = 1; width <= 12; ++width) {
        // A height of 300 is 1 * 256 + 44, so GetImageSize has to put together more than one byte
        // of the PNG header.
        const Texture source({width, 300}, kBlack);
        const std::string text = Texture2DToBase64(source);
        EXPECT_EQ(text.size() % 4, 0U);
        EXPECT_EQ(Base64ToTexture2D(text).GetPixel(width - 1, 299), kBlack);

        Vec2Int size;
        GetImageSize(source.ToPng(), size.x, size.y);
        EXPECT_EQ(size, Vec2Int(width, 300));
    }
    EXPECT_THROW(Base64ToTexture2D("not base64"), FormatError);
}

TEST_F(MadeTextures, AHoleIsItsCellWidenedOnEverySide) {
    LoadScene(R"([{"name": "Shade", "components": {"SpriteRenderer": {}, "TextureCreatorScript": {
        "Renderer": "Shade", "Size": [20, 24], "Color": "#000000", "halfPointSize": 2, "PointUnit": 3,
        "Outer": 1, "HollowPoints": [[2, 0]]}}}])");
    Get<TextureCreatorScript>("Shade").Create();

    const Texture& sheet = Get<SpriteRenderer>("Shade").sprite->Texture();
    // Cells are 2 * 2 = 4 pixels wide and the 3 by 3 board is centred on the sheet at (10, 12).
    // Point [2, 0] is one cell from the middle on both axes, at (14, 8), so its cell spans 12 to
    // 16 and 6 to 10 before Outer adds 1 on every side.
    const Rect hole{{11, 5}, {17, 11}};
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 24; ++y) ASSERT_EQ(sheet.GetPixel(x, y), hole.Contains({x, y}) ? kClear : kBlack);
    }
    EXPECT_EQ(*Point::TotalRows, 3);
}

}  // namespace
}  // namespace quoits

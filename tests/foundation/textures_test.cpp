#include "engine/base/error.h"
#include "foundation/static_texture.h"
#include "platform/display/sdl_rasteriser.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using namespace StaticTexture;

class MadeTextures : public EngineTest {
protected:
    MadeTextures() { ThePorts().Provide<Rasteriser, SdlRasteriser>(); }
};

TEST_F(MadeTextures, TheDiscIsFilledAndTheRingHollow) {
    EXPECT_EQ(CircleTexture(), CircleTexture());
    EXPECT_EQ(CircleTexture().Size(), Vec2(128));
    EXPECT_EQ(CircleTexture().GetPixel(64, 64), kWhite);
    EXPECT_EQ(CircleTexture().GetPixel(0, 0).a, 0);
    EXPECT_EQ(RingTexture().GetPixel(64, 64).a, 0);
    EXPECT_EQ(RingTexture().GetPixel(64, 4), kWhite);
}

TEST_F(MadeTextures, ATextureSurvivesBase64) {
    for (int width = 1; width <= 12; ++width) {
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

}  // namespace
}  // namespace quoits

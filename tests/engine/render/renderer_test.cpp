/*
 * Checks the renderer from two sides: what a frame costs and what it looks like. The cost tests
 * present frames to a `CountingDisplay` and read its counts of frames, uploads, batches and pixels
 * held. The picture tests add quads to a list that is already open, capture a 100 by 100 screen
 * and compare single pixels. In both, `BeginList` comes first, then the quads, then `Present` or
 * `Capture`.
 */
#include "engine/render/renderer.h"

#include "engine/render/picture_test.h"
#include "platform/display/headless_display.h"
#include "support/counting_display.h"

namespace quoits {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr std::string_view kDisc = R"(<circle cx="50" cy="50" r="40" fill="#fff"/>)";

class RendererCostTest : public PictureTest {
protected:
    // One whole frame that holds this sprite alone, from the origin up to `size`.
    void Show(const Sprite& sprite, Vec2 size) {
        renderer.BeginList().AddSprite({}, sprite, {{0, 0}, size});
        renderer.Present();
    }

    // Members are built in this order, so the display is provided before the renderer exists.
    CountingDisplay& display = ports.Provide<Display, CountingDisplay>();
    Renderer renderer;
    Sprite disc = Svg(R"(width="100" height="100")", kDisc);
};

TEST_F(RendererCostTest, AFrameLikeTheLastIsNotDrawnUnlessTheDisplayLostIt) {
    // Five equal frames reach the display once; the sixth is drawn just because `needsRepaint`
    // says that the display no longer has the picture.
    for (int i = 0; i < 5; ++i) Show(disc, {50, 50});
    EXPECT_EQ(display.frames, 1);
    display.needsRepaint = true;
    Show(disc, {50, 50});
    EXPECT_EQ(display.frames, 2);
}

TEST_F(RendererCostTest, AChangedPixelIsDrawn) {
    Texture texture({2, 2});
    Show(Sprite(texture), {50, 50});
    // The quad and the texture handle stay the same, so the renderer has to notice the new content
    // itself and upload it again.
    texture.SetPixel(0, 0, kRed);
    Show(Sprite(texture), {50, 50});
    EXPECT_EQ(display.frames, 2);
    EXPECT_EQ(display.uploads, 2);
}

TEST_F(RendererCostTest, SpritesGlyphsSolidsAndClipsShareOneDrawCall) {
    DrawList& list = renderer.BeginList();
    for (int i = 0; i < 20; ++i) {
        // Clips are 30 to 49 wide, sprites 20 to 191 and the letters run from a to t, yet neither
        // a new clip, a new raster nor a solid may break the batch.
        const Paint paint{.clip = Rect{{0, 0}, {30 + i, 30}}};
        list.AddSprite(paint, disc, {{0, 0}, Vec2(static_cast<float>(20 + 9 * i))});
        list.AddGlyph(paint, {}, 'a' + i, {5, 5}, 24);
        list.AddSolid(paint, {{0, 0}, {40, 40}});
    }
    renderer.Present();
    EXPECT_EQ(display.last.batches.size(), 1U);
}

TEST_F(RendererCostTest, AnAnimatedScaleBorrowsRastersAndGetsItsOwnAtRest) {
    // The side swings between 10 and 210 pixels. One raster per size would mean hundreds of
    // uploads, so nearby sizes have to be served by scaling a raster that is already there.
    for (int frame = 0; frame < 500; ++frame)
        Show(disc, Vec2(110 + 100 * std::sin(static_cast<float>(frame) * 0.1F)));
    EXPECT_LE(display.uploads, 8);

    // Six frames at one size are enough for the sprite to count as resting and get a raster of
    // exactly that size. The upload is 2 pixels larger on each axis than the 77 shown. After that,
    // the same frame costs nothing.
    for (int frame = 0; frame < 6; ++frame) Show(disc, Vec2(77));
    EXPECT_EQ(display.lastUpload, Vec2Int(77 + 2));
    const int frames = display.frames;
    Show(disc, Vec2(77));
    EXPECT_EQ(display.frames, frames);
}

TEST_F(RendererCostTest, MemoryStaysFlatThroughResizesAndIsModestForAHugeBackdrop) {
    const Sprite blank = Svg(R"(width="100" height="100")");
    for (int side = 200; side < 520; side += 8) {
        display.size = {side, side};
        for (int frame = 0; frame < 5; ++frame) Show(blank, display.size);
        // The allowance is 1,048,576 pixels and two screenfuls: 1,128,576 at a side of 200 and
        // 1,572,864 at 512. Rasters kept from earlier sizes would soon exceed it.
        ASSERT_LE(display.pixelsHeld, 1024 * 1024 + 2 * side * side);
    }
    // Rasterised whole, this would take 36 million pixels.
    Show(blank, Vec2(6000));
    EXPECT_LE(display.pixelsHeld, 2'400'000);
}

TEST_F(RendererCostTest, TheAtlasHoldsAScreenful) {
    for (const Vec2Int& screen : {Vec2Int(540, 960), Vec2Int(400, 700), Vec2Int(1080, 1920)}) {
        display.size = screen;
        Renderer fresh;
        fresh.BeginList().AddSprite({}, disc, {{0, 0}, {50, 50}});
        fresh.Present();
        // The atlas is sized by the screen: for 400 by 700 it has to hold from 280,000 to just
        // under 560,000 pixels. The renderer of the round before is gone by then, or its pixels
        // would break the upper bound.
        EXPECT_GE(display.pixelsHeld, screen.x * screen.y);
        EXPECT_LT(display.pixelsHeld, 2 * screen.x * screen.y) << screen.x << " by " << screen.y;
    }
}

TEST_F(RendererCostTest, OnlyWhatShowsOfAWideBackdropIsRasterisedUntilItMoves) {
    const Sprite wide = Svg(R"(width="1800" height="100")");
    for (float left = -630; left > -1260; left -= 9) {
        renderer.BeginList().AddSprite({}, wide, {{left, 0}, {left + 1800, 100}});
        renderer.Present();
        // The first frame uploads a part narrower than 700 pixels. Once the backdrop moves, its
        // whole width of 1800 is uploaded one time and serves the rest of the 70 frames.
        ASSERT_TRUE(display.uploads == 1 ? display.lastUpload.x < 700 : display.lastUpload.x == 1800);
    }
    EXPECT_EQ(display.uploads, 2);
}

TEST_F(RendererCostTest, AHiddenDrawingKeepsItsTextureOnlyBesideLessThanAScreenfulOfOthers) {
    const Sprite panel = Svg(R"(width="400" height="400")", kDisc);
    const Sprite backdrop = Svg(R"(width="600" height="900")", kDisc);
    const Sprite button = Svg(R"(width="50" height="50")", kDisc);
    // The pixels held by the atlas alone, at the display's initial size. The button fits inside it
    // and adds nothing to the sums below.
    constexpr int kAtlas = 1024 * 512;
    for (const bool overBackdrop : {false, true}) {
        // A new renderer for each case, so that no texture carries over from the other.
        Renderer fresh;
        const auto show = [&](const Sprite& sprite, float side) {
            DrawList& list = fresh.BeginList();
            if (overBackdrop) list.AddSprite({}, backdrop, {{0, 0}, {600, 900}});
            list.AddSprite({}, sprite, {{0, 0}, {side, side}});
            fresh.Present();
        };
        show(panel, 400);
        // The button is rasterised, and with it the textures that are not shown are weighed.
        show(button, 50);
        const int backdropPixels = overBackdrop ? 600 * 900 : 0;
        // Without the backdrop the hidden panel stays: 524,288 + 160,000 = 684,288 pixels. With
        // it, the 540,000 pixels of the backdrop push the panel out and 1,064,288 remain.
        EXPECT_EQ(display.pixelsHeld, kAtlas + backdropPixels + (overBackdrop ? 0 : 400 * 400))
            << overBackdrop;
        const int uploads = display.uploads;
        show(panel, 400);
        // A panel that was kept shows again for free; one that was dropped costs one upload.
        EXPECT_EQ(display.uploads, uploads + (overBackdrop ? 1 : 0)) << overBackdrop;
    }
}

TEST_F(RendererCostTest, TheAtlasGrowsWhenOneFrameOverfillsIt) {
    DrawList& list = renderer.BeginList();
    // Each call makes a new asset, so no raster is shared: 20 times 250 by 250 is 1,250,000 pixels
    // in a single frame. Growing must neither lose quads nor split the batch; a quad is two
    // triangles, hence 6 vertices.
    for (int i = 0; i < 20; ++i) list.AddSprite({}, Svg(R"(width="9" height="9")"), {{0, 0}, {250, 250}});
    renderer.Present();
    EXPECT_EQ(display.last.vertices.size(), 20U * 6);
    EXPECT_EQ(display.last.batches.size(), 1U);
}

TEST_F(RendererCostTest, WhatCannotBeSeenIsLeftOut) {
    DrawList& list = renderer.BeginList();
    // In turn: a clear colour, an x axis squeezed to nothing, an origin that is no number, an
    // endless rectangle and texture coordinates that are no number. All are dropped on being
    // added, before they can reach sorting or the atlas.
    list.AddSprite({.color = kClear}, disc, kUnitRect);
    list.AddSprite({.toScreen = {.x = {0, 0}}}, disc, kUnitRect);
    list.AddSprite({.toScreen = {.origin = {NAN, 0}}}, disc, kUnitRect);
    list.AddSprite({}, disc, {{0, 0}, {INFINITY, 1}});
    list.AddTexture({}, disc.Texture(), kUnitRect, {{NAN, 0}, {1, 1}});
    EXPECT_TRUE(list.Quads().empty());
}

/// Draws on a screen of 100 by 100 with the real renderer.
class RendererPictureTest : public PictureTest {
protected:
    /// The colours at these points, counted from the bottom left.
    std::vector<Color> ColorsAt(const std::vector<Vec2Int>& points) {
        const Bitmap shot = renderer.Capture();
        std::vector<Color> colors;
        colors.reserve(points.size());
        // The bitmap counts its rows from the top, so on this screen of 100 rows point 0 is row
        // 99.
        for (const Vec2Int& point : points) colors.push_back(shot.At(point.x, 99 - point.y).ToColor());
        return colors;
    }

    static constexpr Rect kScreen{{0, 0}, {100, 100}};
    Display& display = ports.Provide<Display, HeadlessDisplay>(Vec2Int(100, 100));
    Renderer renderer;
    // Opened with the fixture; tests add to it and then capture, with no `BeginList` of their own.
    DrawList& list = renderer.BeginList();
};

TEST_F(RendererPictureTest, QuadsGoByLayerThenOrderThenSubmission) {
    // The bars all start at the left edge, so each sample point shows the topmost bar that is wide
    // enough to reach it. At 15, green beats red, which has the same order but came earlier; at 5,
    // white wins with order -9 because its layer comes first.
    const auto add = [&](DrawOrder order, Color color, float width) {
        list.SetOrder(order);
        list.AddSolid({.color = color}, {{0, 0}, {width, 100}});
    };
    add({SortingLayer::Interface, -9}, kWhite, 10);
    add({SortingLayer::Default, 5}, kRed, 30);
    add({SortingLayer::Default, -1}, kBlue, 40);
    add({SortingLayer::Default, 5}, kGreen, 20);
    EXPECT_EQ(ColorsAt({{5, 5}, {15, 5}, {25, 5}, {35, 5}, {45, 5}}),
              (std::vector{kWhite, kGreen, kRed, kBlue, kBlack}));
}

TEST_F(RendererPictureTest, ASlicedSpriteKeepsItsBorderTheRightWayUpAndIsClipped) {
    // The drawing is red in its left 4 columns and bottom 8 rows, all inside the border of 6 and
    // 10. Stretched plainly to 100 pixels, the red would be 20 wide and 40 high; sliced, it stays
    // 4 and 8. The clip cuts the green off at 90.
    const Sprite framed =
        Svg(R"(width="20" height="20" data-border="6 10 0 0")",
            R"(<path d="M0 0h20v20H0z" fill="#f00"/><path d="M4 0h16v12H4z" fill="#0f0"/>)");
    list.AddSliced({.clip = Rect{{0, 0}, {90, 100}}}, framed, kScreen);
    EXPECT_EQ(ColorsAt({{3, 50}, {4, 50}, {50, 7}, {50, 8}, {89, 99}, {90, 99}}),
              (std::vector{kRed, kGreen, kRed, kGreen, kGreen, kBlack}));
}

TEST_F(RendererPictureTest, APictureFarLargerThanTheScreenShowsTheRightPart) {
    // Less the view box's corner, the mark spans 220 to 250 across and 730 to 770 down. With the
    // left edge at -200 and the top at 800, it covers 20 to 50 across and 30 to 70 up, and the
    // points probe both sides of those edges.
    const Sprite huge = Svg(R"(viewBox="10 10 900 900")", R"(<path d="M230 740h30v40h-30z" fill="#f00"/>)");
    list.AddSprite({}, huge, {{-200, -100}, {700, 800}});
    EXPECT_EQ(ColorsAt({{19, 50}, {20, 30}, {49, 69}, {49, 70}}), (std::vector{kBlack, kRed, kRed, kBlack}));
}

TEST_F(RendererPictureTest, AMaterialTintsBlendsAndScrollsItsTexture) {
    Texture stripes({1, 2}, kWhite);
    stripes.SetPixel(0, 1, kBlack);
    stripes.SetFilter(TextureFilter::Point);
    list.background = kBlue;
    const Material material({.tint = kRed,
                             .blend = BlendMode::Additive,
                             .mainTexture = stripes,
                             .mainTextureOffset = {0, 7.25F}});
    // The sprite is empty, so the material's texture is what shows. Only the fraction of the
    // offset counts: at height 20 the texture is read near 0.45, in the white half, and red is
    // added to blue. At 30 it is near 0.55, in the black half, which adds nothing. Past 75 it
    // wraps round to white again.
    list.AddSprite({.material = material}, {}, kScreen);
    const Color lit{1, 0, 1, 1};
    EXPECT_EQ(ColorsAt({{9, 20}, {9, 30}, {9, 70}, {9, 80}}), (std::vector{lit, kBlue, kBlue, lit}));
}

TEST_F(RendererPictureTest, WhiteOnWhiteShowsNeitherDarkFringesNorItsNeighboursInTheAtlas) {
    list.background = kWhite;
    const Paint turned{.toScreen = Affine::From({50, 50}, RotationZ(33), {1, 1})};
    // Scattered dots, as on the night sky, leave most rows clear, and their edges are the thinnest there are.
    constexpr std::string_view kDots =
        R"(<circle cx="20" cy="1" r="1" fill="#fff"/><circle cx="70" cy="40" r="1.5" fill="#fff"/>)"
        R"(<circle cx="40" cy="60" r="2" fill="#fff"/><circle cx="55" cy="20" r="3" fill="#fff"/>)"
        R"(<circle cx="99" cy="70" r="1" fill="#fff"/><circle cx="1" cy="99" r="1" fill="#fff"/>)"
        R"(<path d="M80 80h7v7h-7z" fill="#fff"/>)";
    for (const std::string_view content :
         {kDisc, std::string_view(R"(<path d="M0 0h100v100H0z" fill="#fff"/>)"), kDots}) {
        // A black square just left of the screen: none of it may show, so it can darken the shot
        // only by bleeding into the drawing beside it in the atlas.
        list.AddSprite({}, Svg(R"(width="9" height="9")", R"(<path d="M0 0h9v9H0z"/>)"),
                       {{-60, 0}, {-1, 59}});
        list.AddSprite(turned, Svg(R"(width="100" height="100")", content), {{-30, -30}, {30, 30}});
    }
    list.AddGlyph(turned, {}, 'g', {0, 0}, 30);
    const Bitmap shot = renderer.Capture();
    // White over white must stay white, whatever the coverage at an edge. Two steps below 255 are
    // left for rounding.
    EXPECT_GE(std::ranges::min(shot.Pixels(), {}, &Pixel::g).g, 253);
}

}  // namespace
}  // namespace quoits

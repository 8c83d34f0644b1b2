/*
 * Checks where a canvas puts its objects, which of them are seen and which the pointer hits.
 * Scenes are written as JSON, and results are read back as rectangles in pixels, as colours of
 * single screen points and as hit objects. Since drawing and hitting are queried separately, tests
 * can show where they differ, as with a faded group. Layout results are read after a frame has
 * been stepped.
 */
#include "engine/widgets/canvas.h"

#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layouts.h"
#include "widget_test.h"

namespace quoits {
namespace {

using CanvasTest = WidgetTest;

// The scale is the smaller of width / 540 and height / 960, and the area is centred. At 1280 by
// 480 that is 0.5, so the area is 270 wide and starts at (1280 - 270) / 2 = 505.
TEST_F(CanvasTest, TheReferenceAreaAlwaysFits) {
    LoadScene(R"([{"name": "No camera", "rect": {}, "components": {"Canvas": {}},
                   "children": [{"name": "Area", "rect": {"size": [540, 960]}}]}])");
    Resize({360, 640});
    EXPECT_EQ(Where("Area"), "0 0 360 640");
    Resize({540, 1200});
    EXPECT_EQ(Where("Area"), "0 120 540 1080");
    Resize({1280, 480});
    EXPECT_EQ(Where("Area"), "505 0 775 480");
}

TEST_F(CanvasTest, FollowsTheCameraAtOnceEvenWhileSwitchedOff) {
    LoadCanvas(R"({"name": "Top", "rect": {"anchor": [0.5, 1]}})");
    Object("Canvas").SetActive(false);
    Get<Camera>("Camera").orthographicSize = 8;
    Object("Camera").GetTransform().SetPosition({3, 1, 0});
    // The top edge is the camera's height plus its size, 1 + 8 = 9. No frame is stepped before
    // reading, so the position has to be worked out on demand.
    EXPECT_EQ(ToText(Object("Top").GetTransform().Position()), "(3.0, 9.0, 0.0)");

    Object("Canvas").SetActive(true);
    // The camera now hangs below the canvas that follows it. The frame has no result to compare;
    // it must simply come to an end despite the circle.
    Object("Camera").GetTransform().SetParent(&Object("Top").GetTransform());
    Frames();
}

TEST_F(CanvasTest, SortingDecidesWhatIsSeenAndWhatIsHit) {
    LoadCanvas(R"(
        {"name": "Raised", "rect": {}, "components": {"Image": {"color": "#FF0000"},
            "Canvas": {"overrideSorting": true, "sortingOrder": 1}}},
        {"name": "Later", "rect": {}, "components": {"Image": {"color": "#0000FF"}}})");
    EXPECT_EQ(ColorAt(kMiddle), "#FF0000");
    EXPECT_EQ(Widgets::HitAt(kMiddle)->Name(), "Raised");
    // The list runs from back to front, so the last entry is the topmost object.
    EXPECT_EQ(Widgets::Shown().back().object->Name(), "Raised");

    // The layer outweighs the order: Raised keeps its order of 1 and still falls behind.
    Get<Canvas>("Raised").sortingLayer = SortingLayer::Background;
    EXPECT_EQ(ColorAt(kMiddle), "#0000FF");
    EXPECT_EQ(Widgets::HitAt(kMiddle)->Name(), "Later");
}

TEST_F(CanvasTest, WhatIsFadedFlattenedOrClippedIsNotShown) {
    LoadCanvas(R"(
        {"name": "Group", "rect": {}, "components": {"CanvasGroup": {}, "ClipRect": {}}, "children": [
            {"name": "Half out", "rect": {"position": [50, 0]}, "components": {"Image": {}}}]})");
    // The child spans 270 to 370, and the group's clip ends at 320.
    EXPECT_EQ(Where("Half out"), "270 430 320 530");
    EXPECT_EQ(ColorAt({310, 480}), "#FFFFFF");
    EXPECT_EQ(ColorAt({330, 480}), "#000000");
    EXPECT_FALSE(Widgets::HitAt({330, 480}));

    Get<CanvasGroup>("Group").alpha = 0;
    EXPECT_EQ(Where("Half out"), "hidden");
    EXPECT_TRUE(Drawn().Quads().empty());
    // Fading hides the image but does not stop it from being hit, unlike clipping and a scale of
    // zero.
    EXPECT_TRUE(Widgets::HitAt({310, 480}));

    Get<CanvasGroup>("Group").alpha = 1;
    Object("Half out").GetTransform().localScale = {0, 0, 0};
    EXPECT_EQ(Where("Half out"), "hidden");
    EXPECT_FALSE(Widgets::HitAt({319, 480}));
}

TEST_F(CanvasTest, FillsGrowFromTheirOrigin) {
    LoadCanvas(
        R"({"name": "Fill", "rect": {}, "components": {"Image": {"type": "Filled", "fillAmount": 0.3}}})");
    auto& image = Get<Image>("Fill");
    // Probes the corners 5 pixels inside the image, clockwise from the upper right, and writes '#'
    // for a filled one and '.' for an empty one.
    const auto filledCorners = [&](FillMethod method, bool reversed) {
        image.fillMethod = method;
        image.fillReversed = reversed;
        std::string corners;
        for (const Vec2& side : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
            corners += ColorAt(kMiddle + side * 45.0F) == "#FFFFFF" ? '#' : '.';
        }
        return corners;
    };
    EXPECT_EQ(filledCorners(FillMethod::Horizontal, false), "..##");
    EXPECT_EQ(filledCorners(FillMethod::Vertical, true), "#..#");
    // Corners lie 90 degrees apart, so 0.3 of a turn, 108 degrees, takes in one of them. Below,
    // 0.7 is 252 degrees and takes in three; going round the other way, it leaves the upper right
    // for last.
    EXPECT_EQ(filledCorners(FillMethod::Radial, false), "#...");
    image.fillAmount = 0.7F;
    EXPECT_EQ(filledCorners(FillMethod::Radial, true), ".###");
}

TEST_F(CanvasTest, ALabelInTheWorldIsCentredOnItsObjectAndFollowsItsText) {
    LoadScene(R"([{"name": "Sign", "transform": {"position": [1, 2]},
                   "components": {"StyledLabel": {"text": "<i></i>H", "fontSize": 1}}}])");
    // A unit spans 96 pixels here, which puts the sign at (96, 192) from the middle. Three pixels
    // lower lies the crossbar of a centred H, but the hollow of an O. The empty tags must not
    // shift the text.
    EXPECT_EQ(ColorAt(kMiddle + Vec2(96, 189)), "#FFFFFF");
    Get<StyledLabel>("Sign").text = "O";
    EXPECT_EQ(ColorAt(kMiddle + Vec2(96, 189)), "#000000");
}

TEST_F(CanvasTest, LayoutsPlaceTheChildrenThatAreOnAndThenRest) {
    LoadCanvas(R"(
        {"name": "Row", "rect": {"size": [300, 100]},
         "components": {"HorizontalLayout": {"spacing": 10, "childAlignment": "Center"}}, "children": [
            {"name": "A", "rect": {"size": [40, 20], "pivot": [0, 0]}},
            {"name": "Off", "active": false, "rect": {}},
            {"name": "B", "rect": {"size": [50, 60]}}]},
        {"name": "Grid", "rect": {"anchor": [0, 1], "pivot": [0, 1], "size": [120, 0]},
         "components": {"GridLayout": {"cellSize": [50, 30], "spacing": [10, 5], "padding": [10, 0, 20, 1],
                                       "fitContent": true}},
         "children": [{"name": "1", "rect": {}}, {"name": "2", "rect": {}}, {"name": "3", "rect": {}}]},
        {"name": "Wide", "rect": {"stretch": true},
         "components": {"Image": {}, "AspectFitter": {"aspectMode": "WidthControlsHeight", "aspectRatio": 2.7}}})");
    Frames();
    // A, the gap and B take 40 + 10 + 50 = 100 pixels, centred in the row from 220 to 320. Off
    // takes neither room nor a gap, and A's odd pivot makes no difference.
    EXPECT_EQ(Where("A"), "220 470 260 490");
    EXPECT_EQ(Where("B"), "270 450 320 510");
    // Without the left padding of 10 the grid has 110 pixels, just enough for two cells and a gap,
    // so the third child starts a new row.
    EXPECT_EQ(Where("2"), "70 910 120 940");
    EXPECT_EQ(Where("3"), "10 875 60 905");
    // The fitted height is 20 + 30 + 5 + 30 + 1 = 86, and 960 - 86 = 874.
    EXPECT_EQ(Where("Grid"), "0 874 120 960");
    // 540 / 2.7 gives a height of 200.
    EXPECT_EQ(Where("Wide"), "0 380 540 580");

    const DrawList before = Drawn();
    Get<GridLayout>("Grid").constraint = GridConstraint::FixedRows;
    Frames();
    EXPECT_EQ(Where("3"), "70 910 120 940");
    // The grid's children draw nothing, so moving them must leave the picture as it was, and the
    // fitted image must stay at rest.
    EXPECT_TRUE(Drawn() == before);
}

}  // namespace
}  // namespace quoits

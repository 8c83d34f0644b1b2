/*
 * Checks the components that fit an interface to the shape of the screen, to the device's language
 * and to a drawing order. Each test writes the components under test as JSON onto the object "It",
 * loads the scene, and then resizes the view or calls a component and reads back the layout. The
 * view starts at an aspect (width over height) of 0.5625, which the first expectations of several
 * tests rest on. State carries on from one resize to the next, so the order of the aspects in a
 * test matters.
 */
#include "engine/reflect/enum.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "support/engine_test.h"
#include "ui/layout_adjusters.h"
#include "ui/localize.h"
#include "ui/render_order.h"
#include "ui/screen_adapters.h"
#include "ui/screen_anchor.h"

namespace quoits {
namespace {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << ToText(Unshown(arg));
    // Vec2 drops the z of a 3D value, so only x and y are compared.
    return glm::distance(Vec2(Unshown(arg)), Vec2(x, y)) < 0.001F;
}

class AdapterTest : public EngineTest {
protected:
    /// Places "It", 100 by 100 at (10, 20) from the top of a canvas, and a camera that sees 10 units of
    /// height.
    void Place(std::string_view components, std::string_view children = "") {
        // The doubled braces are literal JSON braces to fmt::format; the two single pairs take the
        // components and the children.
        LoadScene(
            fmt::format(R"([{{"name": "Camera", "components": {{"Camera": {{}}}}}}, {{"name": "Marker"}},
            {{"name": "Canvas", "rect": {{}}, "components": {{"Canvas": {{}}}}, "children": [
                {{"name": "It", "rect": {{"anchor": [0.5, 1], "position": [10, 20]}},
                  "components": {{ {} }}, "children": [{}]}}]}}])",
                        components, children));
    }

    // The height stays at 800 and the width follows, so an aspect of 0.625 gives 500 by 800.
    void SetAspect(float aspect) { Resize({RoundToInt(aspect * 800), 800}); }

    template <class T>
    static T& It() {
        return Get<T>("It");
    }
    static RectTransform& Rect() { return It<RectTransform>(); }
};

TEST_F(AdapterTest, TheNearestRecordIsAppliedOnWakingAndAfterEachResize) {
    Place(R"("Camera": {"isMain": false}, "CameraSizeByResolution": {"Conditions": [[0.5, 6], [0.75, 4]]},
        "DeltaSizeByResolution": {"Conditions": [[0.5, [6, 1]], [0.75, [4, 1]]]},
        "DeltaSizeByResolution#empty": {})");
    // The starting aspect of 0.5625 is 0.0625 from the first record and 0.1875 from the second, so
    // the first one applies.
    EXPECT_EQ(It<Camera>().orthographicSize, 6);
    // The resizes below must reach the components even while their object is switched off.
    Object("It").SetActive(false);
    // 0.7 is nearer to 0.75. 0.625 lies exactly between the two records, and the tie goes to 0.5.
    // 3.0 is far from both and still takes the nearest.
    for (const auto& [aspect, size] : {std::pair(0.7F, 4), std::pair(0.625F, 6), std::pair(3.0F, 4)}) {
        SetAspect(aspect);
        EXPECT_EQ(It<Camera>().orthographicSize, size);
        EXPECT_EQ(Rect().sizeDelta->x, size);
    }
    EXPECT_EQ(It<DeltaSizeByResolution>().NearestCondition(2.25F), nullptr);
}

TEST_F(AdapterTest, AScaleHoldsOnlyNearItsAspect) {
    Place(R"("ScaleAndAnchorByResolution": {"Conditions": [[0.5, [2, 3, 1]]]})");
    // 0.5625 is close enough to the record's 0.5. The record names no position, so zero replaces
    // the (10, 20) of the scene.
    EXPECT_THAT(Rect().localScale, IsAt(2, 3));
    EXPECT_THAT(Rect().AnchoredPosition(), IsAt(0, 0));
    // Too far from 0.5 for the record, so both scale and position return to what the scene gave.
    SetAspect(1.5F);
    EXPECT_THAT(Rect().localScale, IsAt(1, 1));
    EXPECT_THAT(Rect().AnchoredPosition(), IsAt(10, 20));
}

TEST_F(AdapterTest, APositionComesFromTheFirstRecordThatMatches) {
    Place(R"("PositionByResolution": {"Conditions":
        [[0, "True", [9, 0]], [0.5, "Less", [1, 0]], [0.6, "LessOrEqual", [2, 0]], [1, "Equal", [3, 0]]]})");
    // At 0.5625 "Less" than 0.5 fails and "LessOrEqual" to 0.6 holds. An x of 9 would mean that
    // the "True" record had been taken.
    EXPECT_EQ(Rect().AnchoredPosition().x, 2);
    // 0.46 satisfies both the second and the third record, and the earlier one wins. 0.8 satisfies
    // none, which brings back the scene's x of 10.
    for (const auto& [aspect, x] : {std::pair(0.46F, 1), std::pair(1.0F, 3), std::pair(0.8F, 10)}) {
        SetAspect(aspect);
        EXPECT_EQ(Rect().AnchoredPosition().x, x);
    }
}

TEST_F(AdapterTest, AWideScreenGetsOneFitterAndANarrowOneItsLayoutBack) {
    SetAspect(0.65F);
    Place(R"("WideScreenAdjuster": {"Default": 0.5})");
    // An aspect of 0.65 is above the default of 0.5 but does not yet count as wide, so no fitter
    // is added.
    EXPECT_FALSE(Object("It").GetComponent<AspectFitter>());
    for (const float aspect : {0.75F, 1.25F}) {
        SetAspect(aspect);
        EXPECT_EQ(Rect().localScale, Vec3(aspect, aspect, 0));
        EXPECT_THAT(Rect().Size(), IsAt(100, 200));
    }
    // Two wide sizes in a row must share one fitter instead of adding a second.
    EXPECT_EQ(Object("It").GetComponents<AspectFitter>().size(), 1U);
    SetAspect(0.5F);
    EXPECT_EQ(Rect().localScale, Vec3(1, 1, 1));
    EXPECT_THAT(Rect().Size(), IsAt(100, 100));
}

TEST_F(AdapterTest, AWorldObjectKeepsToItsPlaceInTheInterface) {
    Place(R"("NotchFixer": {"WhenHavingNotch": {"AnchorMin": [1, 1], "AnchorMax": [1, 1]}},
             "CopyPosititionFromCanvasToWorld": {"Target": "Marker", "DisableOnStart": true})");
    Frames();
    // The camera sees 5 units up from its centre and 5 * 0.5625 = 2.8125 to the side, so the
    // marker sits in the top right corner of the view.
    EXPECT_THAT(Get<Transform>("Marker").Position(), IsAt(2.8125F, 5));
    EXPECT_FALSE(Object("It").IsActive());
    // "It" has been switched off by now, and the marker must still follow the resize.
    SetAspect(1);
    EXPECT_THAT(Get<Transform>("Marker").Position(), IsAt(5, 5));
}

TEST_F(AdapterTest, AnObjectIsAnchoredInsideAnEdgeOfTheView) {
    SetAspect(0.6F);
    Place(R"("AnchorToScreenCorner": {"Size": [2, 4]})");
    const auto& anchor = It<AnchorToScreenCorner>();
    using enum AnchorEnum;
    // At an aspect of 0.6 the view reaches 3 units sideways and 5 up, and half of the size is (1,
    // 2). TOP at a quarter of the edge is thus x = -3 + 0.25 * 6 = -1.5 and y = 5 - 2 = 3. CENTER
    // moves nothing, so it must come last, where it keeps the place that BOTTOM gave.
    const std::tuple<AnchorEnum, float, float> edges[] = {
        {TOP, -1.5F, 3}, {LEFT, -2, -2.5F}, {RIGHT, 2, -2.5F}, {BOTTOM, -1.5F, -3}, {CENTER, -1.5F, -3}};
    for (const auto& [edge, x, y] : edges) {
        anchor.Anchor(edge, 0.25F);
        EXPECT_THAT(Rect().Position(), IsAt(x, y)) << EnumName(edge);
    }
    using enum WarningType;
    // Each starts from (-1, 1). A border moves the point to the nearer edge on its axis, so x = -1
    // goes to -2. A direction places it at the edge that the movement comes from: down starts at
    // the top, with y = 3.
    const std::tuple<WarningType, float, float> warnings[] = {{None, -1, 1},
                                                              {BorderX, -2, 1},
                                                              {BorderY, -1, 3},
                                                              {DirectionDown, -1, 3},
                                                              {DirectionUp, -1, -3},
                                                              {DirectionRightToLeft, 2, 1},
                                                              {DirectionLeftToRight, -2, 1}};
    for (const auto& [warning, x, y] : warnings) {
        anchor.Anchor({-1, 1, 0}, warning);
        EXPECT_THAT(Rect().Position(), IsAt(x, y)) << EnumName(warning);
    }
    // The cast makes a value that has no name in the enum.
    EXPECT_THROW(anchor.Anchor({}, static_cast<WarningType>(9)), ArgumentOutOfRangeError);
    // Here {1, 2} is taken off the view's half extent as it stands, 3 - 1 = 2, and 7 comes back
    // unchanged as the place along the edge.
    EXPECT_THAT(AnchorToScreenCorner::GetAnchor(RIGHT, 7, {1, 2}), IsAt(2, 7));
    EXPECT_THAT(AnchorToScreenCorner::GetAnchor(CENTER, 7, {1, 2}), IsAt(0, 0));
}

TEST_F(AdapterTest, AGridIsRecordedForEachAspectAndBroughtBackWithItsSpacing) {
    Place(R"("GridLayout": {}, "GridLayoutSizeByResolution": {})");
    auto& grid = It<GridLayout>();
    auto& adjuster = It<GridLayoutSizeByResolution>();
    // The second pass has the same aspect as the first, so it replaces that record, and the three
    // passes leave two.
    for (const auto& [aspect, size] : {std::pair(0.5F, 1.0F), std::pair(0.5F, 2.0F), std::pair(1.0F, 3.0F)}) {
        SetAspect(aspect);
        grid.cellSize.x = grid.spacing.y = grid.padding.top = size;
        adjuster.AddOrAdjust();
    }
    EXPECT_EQ(adjuster.Conditions.size(), 2U);
    SetAspect(0.6F);
    // A resize alone leaves the grid as it was last set; the record for 0.5, the nearest to 0.6,
    // comes back only through the call below.
    EXPECT_EQ(grid.cellSize.x, 3);
    adjuster.ApplyNearestCondition();
    EXPECT_EQ(Vec3(grid.cellSize.x, grid.spacing.y, grid.padding.top), Vec3(2, 2, 2));
}

TEST_F(AdapterTest, NotchBarsShareTheHeightWithWhatIsBetweenThem) {
    // An anchor of 0.9004 leaves a bar of 9.96 out of 100, which the matcher would not take for
    // 10, so the recorded value has to be rounded.
    Place(R"("NotchAdjustByResolution": {"NotchTop": "Top", "NotchBottom": "Bottom", "Screens": ["Middle"]})",
          R"({"name": "Top", "rect": {"anchorMin": [0, 0.9004]}}, {"name": "Bottom", "rect": {}},
             {"name": "Middle", "rect": {"position": [5, 5]}})");
    auto& adjuster = It<NotchAdjustByResolution>();
    // Nothing has been recorded yet, so there is no record 0 to apply.
    EXPECT_THROW(adjuster.Apply0(), IndexError);
    adjuster.AddOrAdjust();
    adjuster.Apply0();
    // Both bars take 10 of the 100 units and the middle gets the remaining 80, centred in spite of
    // its position of (5, 5). The centre of the top bar is at 50 - 5 = 45.
    for (const auto& [name, y, height] :
         {std::tuple("Top", 45, 10), {"Middle", 0, 80}, {"Bottom", -45, 10}}) {
        EXPECT_THAT(Get<RectTransform>(name).Size(), IsAt(100, height)) << name;
        EXPECT_THAT(Get<RectTransform>(name).LocalPosition(), IsAt(0, y)) << name;
    }
}

TEST_F(AdapterTest, TheLastItemOfTheDevicesLanguageWinsOverTheDefault) {
    TheDevice().language = "de";
    Place(R"("Image": {}, "StyledLabel": {},
        "LocalizeImage": {"target": ".", "defaultItem": {"sprite": "art/rings/01.svg"},
                          "localizeItems": [{"language": "ja", "sprite": "art/rings/02.svg"}]},
        "LocalizeRichText": {"target": ".", "defaultItem": {"message": "Hello"}, "localizeItems": [
            {"language": "de", "message": "Tag"},
            {"language": "de", "message": "Hallo", "otherMessages": ["Ade"], "fontSize": 31,
             "rectCopy": {"Size": [7, 8]}}]})");
    Frames();
    // The only item of the image is for "ja", so a German device gets the default sprite.
    EXPECT_EQ(It<Image>().sprite->Name(), "01");
    EXPECT_EQ(It<StyledLabel>().text, "Hallo");
    EXPECT_EQ(It<StyledLabel>().fontSize, 31);
    EXPECT_THAT(Rect().sizeDelta, IsAt(7, 8));
    // Index 0 stands for `message` and 1 for the first of `otherMessages`, so 2 is already out of
    // range.
    It<LocalizeRichText>().ApplyCurrentLanguage(1);
    EXPECT_EQ(It<StyledLabel>().text, "Ade");
    EXPECT_THROW(It<LocalizeRichText>().ApplyCurrentLanguage(2), IndexError);
}

// The board chooses the tutorial's message as it lays itself out, which may come before the label's first
// frame.
TEST_F(AdapterTest, AMessageChosenBeforeTheFirstFrameOutlastsIt) {
    Place(R"("StyledLabel": {}, "LocalizeRichText": {"target": ".",
        "defaultItem": {"message": "Hello", "otherMessages": ["Bye"]}})");
    // No frame has run yet; a first frame that applied the message at index 0 would bring "Hello"
    // back.
    It<LocalizeRichText>().ApplyCurrentLanguage(1);
    Frames();
    EXPECT_EQ(It<StyledLabel>().text, "Bye");
}

TEST_F(AdapterTest, SortingOrdersCountFromTheirBase) {
    Place(R"("Canvas": {},
        "SortingOrder": {"Others": [{"SortingEnum": "World2DPopup140", "Offset": 5, "TargetRenderers": ["A"],
                                     "Others": [{"Offset": -1, "TargetRenderers": ["B"]}]}]},
        "RendererOrderer": {"Data": [{"Order": 1, "OnOrder": 2, "OnLayer": "Overlay", "Renderers": ["A"]}]})",
          R"({"name": "A", "components": {"SpriteRenderer": {}}},
             {"name": "B", "components": {"SpriteRenderer": {}}})");
    const auto& renderer = Get<SpriteRenderer>("A");
    It<SortingOrder>().Apply0();
    // The named base is 140, and the offset of 5 goes to the canvas on the object as well as to
    // the listed renderer.
    EXPECT_EQ(It<Canvas>().sortingOrder, 145);
    EXPECT_EQ(renderer.sortingOrder, 145);
    // The nested record takes the base from the outer one but not its offset: 140 - 1 = 139, not
    // 144.
    EXPECT_EQ(Get<SpriteRenderer>("B").sortingOrder, 139);
    // On comes first, so that the second pass has to take the renderer back out of the overlay
    // layer.
    for (const bool isOn : {true, false}) {
        It<RendererOrderer>().Apply(isOn);
        EXPECT_EQ(renderer.sortingOrder, isOn ? 2 : 1);
        EXPECT_EQ(renderer.sortingLayer, isOn ? SortingLayer::Overlay : SortingLayer::Default);
    }
}

}  // namespace
}  // namespace quoits

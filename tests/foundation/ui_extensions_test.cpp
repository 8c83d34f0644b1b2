/*
 * Tests helpers that copy rectangles, draw a line, fade an image and move an item between cells,
 * all on one panel of 400 by 200 with a Model to copy from and an Item to change.
 */
#include "foundation/ui_extensions.h"

#include "engine/widgets/image.h"
#include "foundation/rect_layouts.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace quoits {
namespace {

using namespace MyUIExtensions;

class UIExtensionsTest : public EngineTest {
protected:
    UIExtensionsTest() {
        LoadScene(R"([{"name": "Panel", "rect": {"size": [400, 200]}, "children": [
            {"name": "Model", "rect": {"anchorMin": [0, 1], "anchorMax": [0.5, 1], "pivot": [0, 1],
                                       "position": [10, -10], "size": [-20, 40]}},
            {"name": "Item", "rect": {}, "components": {"Image": {}}}]}])");
    }

    static RectTransform& Model() { return Get<RectTransform>("Model"); }
    static RectTransform& Item() { return Get<RectTransform>("Item"); }
};

TEST_F(UIExtensionsTest, ARectangleTakesOverTheLayoutOrTheExtentOfAnother) {
    RectCopy::Copy(Model()).Apply(Item());
    // The Model's anchors span half the panel, so it is 200 - 20 = 180 wide. Its pivot is the top
    // left corner, (-200, 100) moved by (10, -10).
    EXPECT_THAT(Item().Position(), IsAt(-190, 90));
    EXPECT_EQ(Item().LocalRect(), Model().LocalRect());

    CopySizeOf(Item(), Model());
    // CopySizeOf leaves the Item's own pivot in the middle, so it stands at the Model's centre:
    // -190 + 90 and 90 - 20.
    EXPECT_THAT(Item().Position(), IsAt(-100, 70));
    EXPECT_THAT(Item().Size(), IsAt(180, 40));
}

TEST_F(UIExtensionsTest, ALineReachesFromOnePointToTheOther) {
    DrawUILine(Item(), {1, 1}, {4, 5});
    // The points are 3 and 4 apart, so the length is 5; the thickness is left as it was.
    EXPECT_THAT(Item().sizeDelta, IsAt(5, 100));
    EXPECT_THAT(Item().LocalToWorld({5, 0, 0}), IsAt(4, 5));
}

TEST_F(UIExtensionsTest, FadeInClearsTheImageAtOnce) {
    auto& image = Get<Image>("Item");
    bool done = false;
    FadeIn(image, 0.2F, 0.1F, [&done] { done = true; });
    EXPECT_EQ(image.color->a, 0);
    Wait(0.2);
    // The fade of 0.2 s starts after a delay of 0.1 s, so at 0.2 s it is half done.
    EXPECT_NEAR(image.color->a, 0.5, 1e-4);
    Wait(0.1);
    EXPECT_TRUE(done);
}

TEST_F(UIExtensionsTest, AMoveBetweenCellsIsDelayedAndItsScalingIsNot) {
    *Point::PointSize = 2;
    MoveTo(Item(), Point(0, 2), Point(2, 2), Vec2(3, 3), 0.1F, 0.2F);
    Wait(0.2);
    EXPECT_THAT(Item().localScale, IsAt(3, 3));
    // The cells are two columns of size 2 apart, so the move leads from -4 to 0 and passes -2
    // halfway.
    EXPECT_THAT(Item().LocalPosition(), IsAt(-4, 0));
    Wait(0.1);
    EXPECT_THAT(Item().LocalPosition(), IsAt(-2, 0));
}

}  // namespace
}  // namespace quoits

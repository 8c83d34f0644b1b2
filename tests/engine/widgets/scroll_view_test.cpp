/*
 * Drags, flicks and wheels a scroll view and checks where its content comes to rest. The content
 * hangs from the top edge, so its anchored height is the distance scrolled, from 0 to 1000 - 200 =
 * 800. The normalized position runs the other way, from 1 at the top to 0 at the bottom, and is
 * recorded whenever the view announces it. The content is also a button, which shows whether a
 * press became a click or a drag.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/widgets/button.h"
#include "widget_test.h"

namespace quoits {
namespace {

/// A view 200 high over a content 1000 high, whose top it shows.
class ScrollViewTest : public WidgetTest {
protected:
    ScrollViewTest() {
        LoadCanvas(R"(
            {"name": "View", "rect": {"size": [200, 200]},
             "components": {"ClipRect": {}, "ScrollView": {"content": "Content", "horizontal": false}},
             "children": [{"name": "Content", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "size": [200, 1000]},
                           "components": {"Image": {}, "Button": {}}}]})");
        Get<Button>("Content").OnClick().Subscribe([this] { ++clicks; });
        Frames();
        // Subscribed after the first frame, so announcements made while the view settles are not
        // recorded.
        View().OnValueChanged().Subscribe([this](Vec2 position) { announced.push_back(position.y); });
    }

    static ScrollView& View() { return Get<ScrollView>("View"); }
    static float Scrolled() { return View().content->AnchoredPosition().y; }

    int clicks = 0;
    std::vector<float> announced;
};

TEST_F(ScrollViewTest, ADragMovesTheContentWithTheFingerAndCancelsTheClick) {
    View().inertia = false;
    Resize({1080, 1920});
    const Vec2 middle = kMiddle * 2.0F;
    // On the doubled screen 15 pixels are still too short for a drag, so this counts as a click.
    Drag(middle, middle + Vec2(0, 15));
    EXPECT_EQ(clicks, 1);

    Drag(middle, middle + Vec2(100, 160));
    Wait(1);
    // 160 pixels are 80 canvas units at double scale. The sideways part is dropped, as the view
    // does not scroll horizontally.
    EXPECT_EQ(ToText(View().content->AnchoredPosition()), "(0.0, 80.0)");
    // 1 - 80 / 800 = 0.9.
    EXPECT_NEAR(announced.back(), 0.9, 1e-4);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AFlickCoastsAndComesToRestWithinTheContent) {
    Drag(kMiddle, kMiddle + Vec2(0, 300), 3);
    Wait(2);
    EXPECT_NEAR(Scrolled(), 800, 0.1);
    // A view at rest must fall silent, not repeat its position each frame.
    announced.clear();
    Wait(1);
    EXPECT_THAT(announced, testing::IsEmpty());
}

TEST_F(ScrollViewTest, ContentThatSomethingElseMovesStopsCoasting) {
    Drag(kMiddle, kMiddle + Vec2(0, 100), 3);
    View().content->SetAnchoredPosition({0, 400});
    Wait(1);
    // Exact, since a single further step of coasting would already show.
    EXPECT_EQ(Scrolled(), 400);
    EXPECT_FLOAT_EQ(announced.back(), 0.5);
}

TEST_F(ScrollViewTest, AnEndGivesWayOnlyWhenElasticAndSpringsBackOnLosingFocus) {
    PressAt(kMiddle);
    MovePointerTo(kMiddle - Vec2(0, 100));
    // The content follows the pull past its top, but by much less than the 100 pixels.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-60)));
    // Ends the drag although the pointer is still down, so the content can spring back.
    TheEngine().SetWindowFocused(false);
    Wait(1);
    EXPECT_NEAR(Scrolled(), 0, 0.1);
    ReleaseAt(kMiddle);

    View().movement = ScrollMovement::Clamped;
    PressAt(kMiddle);
    MovePointerTo(kMiddle - Vec2(0, 100));
    EXPECT_NEAR(Scrolled(), 0, 0.01);
}

TEST_F(ScrollViewTest, TheWheelScrollsAndShortContentStaysAtItsPivot) {
    MovePointerTo(kMiddle);
    Use<Input>().QueueWheel({0, -2});
    Frames();
    // Two notches downwards scroll 60 each.
    EXPECT_EQ(Scrolled(), 120);

    View().content->sizeDelta.Change().y = 50;
    Wait(1);
    // At 50 high the content no longer fills the view, so the 120 scrolled before are taken back.
    EXPECT_NEAR(Scrolled(), 0, 0.1);
    EXPECT_EQ(View().NormalizedPosition(), Vec2(0, 0));
}

}  // namespace
}  // namespace quoits

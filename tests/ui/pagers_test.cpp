/*
 * Drags, taps and key presses move a pager of three pages and a grid of rows, and the resting
 * position of the content is compared with the page number. Pages stand 420 apart and rows 100
 * apart, so page or row n rests at a multiple of n. The swipe lists are sequences: each swipe
 * starts from the page where the one before it ended.
 */
#include "ui/pagers.h"

#include "engine/widgets/layouts.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using testing::ElementsAre;

class PagersTest : public EngineTest {
protected:
    static constexpr Vec2 kOnPager{270, 760};
    static constexpr Vec2 kOnGrid{270, 280};

    PagersTest() {
        Scenes::Load("Pagers");
        Frames(2);
    }

    static Snap2DScrollRect& Pager() { return Get<Snap2DScrollRect>("Pager"); }
    static SnapGridLayoutGroupScrollRect& Rows() { return Get<SnapGridLayoutGroupScrollRect>("Grid"); }
    static Vec2 PlaceOf(std::string_view name) { return Get<RectTransform>(name).AnchoredPosition(); }

    void Swipe(Vec2 from, Vec2 by) {
        Drag(from, from + by, 2);
        // The content glides to its page after the release, so positions are read only once it has
        // come to rest.
        Wait(2);
    }
};

TEST_F(PagersTest, ADragBeyondTheSnapDistanceTurnsOnePageAndTheEndsHold) {
    std::vector<int> opened;
    Pager().Own(Pager().onPageChanged.Subscribe([&](int page) { opened.push_back(page); }));
    // The threshold lies at 50: a drag of 50 falls back and 51 turns. A drag of 200 still turns
    // one page, and drags past the first or last page change nothing.
    const std::vector<std::pair<float, int>> swipes{{80, 0},   {-50, 0}, {-51, 1},
                                                    {-200, 2}, {-80, 2}, {60, 1}};
    for (const auto& [distance, page] : swipes) {
        SCOPED_TRACE(distance);
        Swipe(kOnPager, {distance, 0});
        EXPECT_EQ(Pager().CurrentPage(), page);
        EXPECT_NEAR(PlaceOf("Pages").x, -420.0 * page, 0.1);
        EXPECT_EQ(Object("Previous page").IsActive(), page > 0);
        EXPECT_EQ(Object("Next page").IsActive(), page < 2);
        // Stops the test before the loop below could index past the dots.
        ASSERT_EQ(Pager().Paginations.size(), 3U);
        for (int dot = 0; dot < 3; ++dot)
            EXPECT_EQ(Pager().Paginations[dot]->_Active->Object().IsActive(), dot == page);
    }
    // Swipes that fell back or were held at an end send no notification.
    EXPECT_THAT(opened, ElementsAre(1, 2, 1));
}

TEST_F(PagersTest, ButtonsAndKeysTurnPagesAndARebuildKeepsThePage) {
    Tap("Next page");
    // S turns forward and A turns back. D rebuilds the pager and keeps the page, which is why the
    // position is still -420 after it.
    PressKey("S");
    EXPECT_EQ(Pager().CurrentPage(), 2);
    Tap("Previous page");
    PressKey("D");
    Wait(1);
    EXPECT_NEAR(PlaceOf("Pages").x, -420, 0.1);
    EXPECT_EQ(Get<Transform>("Dots").ChildCount(), 3);
    PressKey("A");
    EXPECT_EQ(Pager().CurrentPage(), 0);

    Pager().Clear(true);
    EXPECT_EQ(Get<Transform>("Dots").ChildCount() + Get<Transform>("Pages").ChildCount(), 0);
}

TEST_F(PagersTest, AScrollingPageKeepsUprightDragsAndHandsOnSidewaysOnes) {
    Tap("Next page");
    Wait(1);
    // The drag goes more upright than sideways, so the scrolling page takes it. The pager stays
    // although 70 sideways is beyond its snap distance.
    Swipe(kOnPager, {-70, 100});
    EXPECT_EQ(Pager().CurrentPage(), 1);
    EXPECT_GE(PlaceOf("Tall").y, 100);

    Wait(5);
    const float resting = PlaceOf("Tall").y;
    PressAt(kOnPager);
    // The first move settles the direction. The later 60 downwards then leave Tall alone, and the
    // pages follow from this point on: -420 - (120 - 20) = -520.
    MovePointerTo(kOnPager + Vec2(-20, 0));
    MovePointerTo(kOnPager + Vec2(-120, -60));
    EXPECT_NEAR(PlaceOf("Pages").x, -520, 0.1);
    EXPECT_NEAR(PlaceOf("Tall").y, resting, 0.1);
    ReleaseAt(kOnPager + Vec2(-120, -60));
    Wait(1);
    EXPECT_NEAR(PlaceOf("Pages").x, -840, 0.1);
}

TEST_F(PagersTest, ALonePageHasNoDotsAndNoButtons) {
    Object("First").SetActive(false);
    Object("Third").SetActive(false);
    // The rebuild is what makes the pager notice that a single page is left. Turning back with A
    // must then do no harm.
    PressKey("D");
    PressKey("A");
    EXPECT_FALSE(Object("Dots").IsActive());
    EXPECT_FALSE(Object("Next page").IsActive());
    EXPECT_FALSE(Get<VerticalScrollRect>("Second").Active);
}

TEST_F(PagersTest, AGridTurnsAsManyRowsAsWereDragged) {
    Rows().Init();
    ASSERT_EQ(Rows().Max(), 4);
    // The distance is divided by 100 and rounded, halves going to the even number: 50 gives 0, 250
    // gives 2, 350 gives 4. A move that would pass the last row is not made, so 200 from row 3
    // stays there instead of stopping at 4.
    const std::vector<std::pair<float, int>> swipes{{50, 0},  {80, 1},   {250, 3},
                                                    {200, 3}, {-260, 0}, {350, 4}};
    for (const auto& [distance, page] : swipes) {
        SCOPED_TRACE(distance);
        Swipe(kOnGrid, {0, distance});
        EXPECT_EQ(Rows().CurrentPage(), page);
        EXPECT_NEAR(PlaceOf("Cells").y, 100.0 * page, 0.1);
        EXPECT_EQ(Object("Previous row").IsActive(), page > 0);
        EXPECT_EQ(Object("Next row").IsActive(), page < 4);
    }
    Tap("Previous row");
    // Row 99 does not exist, so the grid stays at row 3, where the tap has taken it.
    Rows().MoveToPage(99, false);
    Frames();
    EXPECT_NEAR(PlaceOf("Cells").y, 300, 0.1);
}

TEST_F(PagersTest, ASidewaysGridCentresItsColumn) {
    Rows().Direction = ScrollDirection::Horizon;
    Swipe(kOnGrid, {-260, 0});
    // 260 is nearest to two columns of 140, and the further 60 brings the middle of that column to
    // the centre.
    EXPECT_NEAR(Get<Transform>("Cells").LocalPosition().x, -(2 * 140 + 60), 0.1);

    Rows().GridLayoutGroup->constraintCount = 0;
    EXPECT_THROW(Rows().Init(), Error);
}

}  // namespace
}  // namespace quoits

/*
 * Scrolls a list that shows many rows through a few reused views, and reads which rows the views
 * hold. Rows stand 110 apart, counted upwards from the bottom, in a window 220 high. The row class
 * counts its refills, which lets the last case measure the work per scrolled row and not only the
 * result.
 */
#include "ui/recycling_list.h"

#include "engine/reflect/describe.h"
#include "engine/widgets/scroll_view.h"
#include "game_support/kernel_test.h"

namespace quoits {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class SpawnCountingRow final : public RxScrollItem {
public:
    int spawns = 0;

    void OnSpawn(int index) override {
        RxScrollItem::OnSpawn(index);
        ++spawns;
    }
};

QUOITS_TYPE(SpawnCountingRow, RxScrollItem);

class RecyclingListTest : public KernelTest {
protected:
    RecyclingListTest() {
        AddAsset("templates/row.json", R"({"name": "Row", "components": {"SpawnCountingRow": {}},
            "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0]}})");
        LoadScene(R"([{"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}},
          "children": [{"name": "List", "rect": {"size": [400, 220]},
            "components": {"Image": {}, "ScrollView": {"content": "Rows", "horizontal": false, "inertia": false},
                           "RxScrollRect": {"ItemTemplate": "@templates/row", "Content": "Rows"}},
            "children": [{"name": "Rows", "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0]}}]}]}])");
    }

    static RxScrollRect& List() { return Get<RxScrollRect>("List"); }

    static std::vector<int> ShownRows() {
        std::vector<int> rows;
        for (const auto& row : Object("Rows").GetComponentsInChildren<RxScrollItem>()) {
            rows.push_back(row->Index.Value());
            // Checks each view's place while collecting, so every case using this helper also
            // proves that a view stands where its index says.
            EXPECT_FLOAT_EQ(row->GetRectTransform().AnchoredPosition().y, 110.0F * rows.back());
        }
        return rows;
    }

    static int TakeSpawns() {
        int spawns = 0;
        for (const auto& row : Object("Rows").GetComponentsInChildren<SpawnCountingRow>()) {
            // Reads and clears each counter in one go, so the next call reports only the refills
            // since this one.
            spawns += std::exchange(row->spawns, 0);
        }
        return spawns;
    }

    void ScrollTo(float y) {
        Get<ScrollView>("List").SetNormalizedPosition({0, y});
        Frames();
    }
};

TEST_F(RecyclingListTest, TheViewsGatherAroundTheScrollPosition) {
    List().InitItems(100);
    // 100 rows of 110 less the final gap of 10.
    EXPECT_EQ(List().Content->Size().y, 10990);
    ScrollTo(0.5F);
    // Halfway is (10990 - 220) / 2 = 5385, so the window reaches to 5605 and covers rows 49 and
    // 50, with spare views on both sides. Their order is left open because a reused view keeps its
    // place among the children.
    EXPECT_THAT(ShownRows(), UnorderedElementsAre(48, 49, 50, 51, 52));
    // Scrolling past the end must stop at the last five rows and not ask for row 100.
    ScrollTo(1.2F);
    EXPECT_THAT(ShownRows(), UnorderedElementsAre(95, 96, 97, 98, 99));
}

TEST_F(RecyclingListTest, AShortListShowsOnlyItsRows) {
    List().InitItems(3);
    Drag({270, 560}, {270, 300});
    EXPECT_THAT(ShownRows(), ElementsAre(0, 1, 2));
}

TEST_F(RecyclingListTest, EachRowScrolledRefillsOneViewHoweverLongTheList) {
    // A list of one already creates all the views. They are remembered here to show that longer
    // lists add or replace none.
    List().InitItems(1);
    const std::vector<Ref<Transform>> views = List().Content->Children();
    for (const int total : {450, 450'000}) {
        SCOPED_TRACE(total);
        List().InitItems(total);
        ScrollTo(0.5F);
        // Discards the refills caused by the new length and the jump to the middle.
        TakeSpawns();
        for (int row = 0; row < 8; ++row) {
            Drag({270, 560}, {270, 450});
            EXPECT_EQ(TakeSpawns(), 1);
        }
        // The lowest row starts at half the total less 2, and eight drags of one row each add 8.
        // For 450 that is 223 + 8 = 231.
        EXPECT_EQ(std::ranges::min(ShownRows()), total / 2 + 6);
        EXPECT_TRUE(List().Content->Children() == views);
    }
}

}  // namespace
}  // namespace quoits

/*
 * Checks two layout components by loading small JSON scenes and reading back what shows or where
 * the content stands. The grid case fills two rows from a list and gathers the visible labels. The
 * resizer case sizes its content first and then moves it to one child after another, so the later
 * positions depend on the earlier Resize.
 */
#include "ui/content_layouts.h"

#include "engine/widgets/label.h"
#include "engine/widgets/widgets.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace quoits {
namespace {

using testing::ElementsAre;

using ContentLayoutsTest = EngineTest;

TEST_F(ContentLayoutsTest, AGridSpreadsItsItemsByTheSplitForTheirNumber) {
    AddAsset("templates/row.json", R"({"rect": {}, "components": {"HorizontalLayout": {}}, "children": [
        {"name": "A", "rect": {}, "components": {"Label": {"text": "stale"}}},
        {"name": "B", "rect": {}, "components": {"Label": {"text": "stale"}}}]})");
    // CustomGridSplits is indexed by the number of items. Three items use entry 3, [1, 2], which
    // puts one item in Upper and two in Lower.
    LoadScene(R"([{"name": "Grid", "rect": {}, "components": {"Canvas": {}, "UI_CustomGridLayout": {
        "LayoutGroups": ["Upper", "Lower"],
        "CustomGridSplits": [{}, {"ItemInRows": [2]}, {}, {"ItemInRows": [1, 2]}]}},
      "children": [{"name": "Upper", "template": "templates/row"}, {"name": "Lower", "template": "templates/row"}]}])");
    const auto populate = [this](const std::vector<std::string>& items) {
        Get<UI_CustomGridLayout>("Grid").Populate<Label>(
            items,
            [](Label& label, int i, const std::string& item) { label.text = item + std::to_string(i); });
        Frames();
        std::vector<std::string> shown;
        for (const ShownObject& one : Widgets::Shown()) {
            if (!one.text.empty()) shown.push_back(one.object->Parent()->Name() + " " + one.text);
        }
        return shown;
    };

    EXPECT_THAT(populate({"x", "y", "z"}), ElementsAre("Upper x0", "Lower y1", "Lower z2"));
    // With no items both rows must hide their cells, or the "stale" texts from the template would
    // be listed.
    EXPECT_THAT(populate({}), ElementsAre());
    // Entry 1 asks for two items in a row while only one is given, and that mismatch raises an
    // Error.
    EXPECT_THROW(populate({"x"}), Error);
}

TEST_F(ContentLayoutsTest, AResizerReachesAboveItsHighestActiveChildAndGoesToAChild) {
    LoadScene(R"([{"name": "Content", "rect": {}, "components": {"ScrollContentResizer": {"Focus": 600}},
      "children": [{"name": "Low", "rect": {"position": [0, 400]}},
                   {"name": "High", "rect": {"position": [0, 900]}, "active": false}]}])");
    const auto& resizer = Get<ScrollContentResizer>("Content");
    resizer.Resize();
    // The height of 1500 equals High's 900 plus the Focus of 600.
    EXPECT_THAT(resizer.GetRectTransform().sizeDelta, IsAt(0, 1500));
    resizer.FocusOn(0);
    EXPECT_THAT(resizer.GetRectTransform().AnchoredPosition(), IsAt(0, -1300));
    resizer.FocusOn(1);
    EXPECT_THAT(resizer.GetRectTransform().AnchoredPosition(), IsAt(0, -1500));
}

}  // namespace
}  // namespace quoits

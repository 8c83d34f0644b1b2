/*
 * Follows pooled views from renting to return: reuse, timed return, pools without a template, the
 * pools that PoolManager builds, and lists that show one view for each element. The templates stay
 * under an inactive object, while rented views appear under Shelf. A view counts as free once it
 * has been returned or switched off, and the tests compare references to see that it is the same
 * view that comes back.
 */
#include "core/pool_manager.h"
#include "core/view.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/label.h"
#include "game_support/kernel_test.h"

namespace quoits {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Row whose number is cleared by ResetState, so a number left over from an earlier use can be
// noticed.
class PoolRow : public BaseView {
public:
    int shown = 0;

    void ResetState() override { shown = 0; }
};

QUOITS_TYPE(PoolRow, BaseView, shown);

class PoolTest : public KernelTest {
protected:
    PoolTest() {
        LoadScene(R"([
            {"name": "Shelf", "transform": {"position": [10, 0]}, "children": [{"name": "Old", "components": {"PoolRow": {}}}]},
            {"name": "Store"},
            {"name": "Templates", "active": false, "children": [
                {"name": "Effect", "components": {"EffectEntityView": {"DestroyAfter": 0}}},
                {"name": "Text", "rect": {}, "components": {"StyledLabel": {}, "HUDTextFx": {"Text": "."}}},
                {"name": "Row", "components": {"PoolRow": {}}}]}])");
        shelf = &Get<Transform>("Shelf");
    }

    std::vector<int> ShownRows() const {
        std::vector<int> shown;
        // The search leaves out inactive rows, so rows waiting for reuse are not listed.
        for (const Ref<PoolRow>& row : shelf->Object().GetComponentsInChildren<PoolRow>())
            shown.push_back(row->shown);
        return shown;
    }

    Ref<Transform> shelf;
};

TEST_F(PoolTest, ReusesWhatWasReturnedOrSwitchedOff) {
    ViewPool<EffectEntityView> pool(&Get<EffectEntityView>("Effect"), shelf, &Get<Transform>("Store"), false,
                                    "Fx");
    const Ref<EffectEntityView> first = pool.Rent(Vec3(1, 2, 0));
    // Shelf stands at x = 10, yet the view reports the position asked for, not one shifted by its
    // parent.
    EXPECT_EQ(first->GetTransform().Position(), Vec3(1, 2, 0));
    EXPECT_EQ(pool.Rent()->Object().Path(), "Shelf/Fx 1");
    // With DestroyAfter at 0 the views have no time limit: Fx 1 is still in use at the end of the
    // count below.
    Wait(2);

    first->Return();
    EXPECT_EQ(first->Object().Path(), "Store/Fx 0");
    EXPECT_EQ(pool.Rent(), first);
    first->DespawnAfter(0.1F);
    Wait(0.1);
    EXPECT_EQ(pool.Rent(), first);
    EXPECT_EQ(pool.ActiveItems.size(), 2);

    pool.ReturnAll();
    // Fx 0 was rented again after Fx 1, which makes it the latest and so the first to arrive in
    // Store.
    EXPECT_EQ(Get<Transform>("Store").Child(0).ObjectName(), "Fx 0") << "the latest goes back first";
    pool.PrePool(3);
    // Two views exist, so PrePool(3) adds the one at index 2, registered but not in use.
    EXPECT_TRUE(pool.List.at(2)->IsRegisted() && pool.List.at(2)->IsUnused());
    pool.Clear();
    // Clearing takes effect by the next frame; then the reference to the destroyed view is empty.
    Frames(1);
    EXPECT_FALSE(first);
}

TEST_F(PoolTest, TextGoesBackItsTimeAfterTheLatestRenting) {
    ViewPool<HUDTextFx> pool(&Get<HUDTextFx>("Text"), shelf);
    pool.Rent()->Return();
    Wait(0.5);
    const Ref<HUDTextFx> text = pool.Rent();
    text->SetText("+5");
    EXPECT_EQ(text->GetComponent<StyledLabel>()->text, "+5");

    // The first renting began 0.5 seconds before this one. Were its timer still running, the text
    // would vanish after 0.5 seconds instead of a full second.
    Wait(0.9);
    EXPECT_FALSE(text->IsUnused());
    Wait(0.1);
    EXPECT_TRUE(pool.ActiveItems.empty());
}

TEST_F(PoolTest, PoolWithoutATemplateSaysSoAndFails) {
    ViewPool<UiView> pool({}, shelf);
    // The error comes with the construction, while the throw waits until something is rented.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no template")));
    EXPECT_THROW(pool.Rent(), UnsetReferenceError);
}

TEST_F(PoolTest, ManagerBuildsThePoolsOfTheDatabase) {
    PoolManager& manager = SceneObject::Create("Pools").AddComponent<PoolManager>();
    EXPECT_TRUE(manager.GetEffectPool(EffectEnum::BombExplode)->Rent()->IsRunning());
    EXPECT_FALSE(manager.GetEffectPool(EffectEnum::None));

    // With the pools gone, a real effect throws, unlike None, which gives an empty pool reference.
    manager.EffectPools.clear();
    EXPECT_THROW(manager.GetEffectPool(EffectEnum::BombExplode), MissingKeyError);
    EXPECT_THAT(TakeErrors(), ElementsAre("Not found pools for BombExplode"));
}

TEST_F(PoolTest, TemplateParentShowsOneViewForEachElement) {
    TemplateParent<PoolRow> rows(shelf, &Get<PoolRow>("Row"));
    // Adds instead of assigning, so a row that was not reset would show 1 + 4 = 5 in place of 4.
    const auto show = [](PoolRow& row, int /*index*/, int value) { row.shown += value; };
    rows.Populate(std::vector{1, 2, 3}, show);
    rows.Populate(std::vector{4, 5}, show);
    EXPECT_THAT(ShownRows(), ElementsAre(4, 5));
    // Old and the two rows made for the first list; the second list needed no new one.
    EXPECT_EQ(shelf->ChildCount(), 3);

    rows.Return([](const PoolRow& row) { return row.shown == 4; });
    rows.Create({}, shelf)->shown = 6;
    EXPECT_THAT(ShownRows(), ElementsAre(6, 5)) << "a view in use is not handed out again";
    // Two rows are in use and For makes no more, so a third element has no row.
    EXPECT_THROW(rows.For(std::vector{1, 2, 3}, show), IndexError);
}

}  // namespace
}  // namespace quoits

/*
 * Runs the helpers for children and components against one small tree that is loaded afresh for
 * each test. Shelf has three children: A is switched off, B has no renderer of its own but a child
 * that has one, and C is plain. Results are compared as joined object names, so one string checks
 * both the choice and the order.
 */
#include "foundation/hierarchy.h"

#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace quoits {
namespace {

using namespace VarnExtensions;
using testing::ElementsAre;

class HierarchyTest : public EngineTest {
protected:
    HierarchyTest() {
        LoadScene(R"([{"name": "Shelf", "rect": {"size": [200, 100], "pivot": [0, 0]}, "children": [
            {"name": "A", "active": false, "components": {"SpriteRenderer": {}}},
            {"name": "B", "rect": {"anchor": [1, 1]},
             "children": [{"name": "Deep", "components": {"SpriteRenderer": {}}}]},
            {"name": "C", "components": {"SpriteRenderer": {}}}]}])");
    }

    static RectTransform& Shelf() { return Get<RectTransform>("Shelf"); }

    template <class T>
    static std::string Names(const std::vector<Ref<T>>& components) {
        // The names are joined without a separator, so they must stay distinct when run together,
        // as in "ADeepC".
        std::string names;
        for (const Ref<T>& component : components) names += component->ObjectName();
        return names;
    }
};

TEST_F(HierarchyTest, DirectChildrenAreFilteredByTheSwitchOfTheirParent) {
    // A is listed although it is inactive, because the flag looks at Shelf's own switch. Deep is
    // missing because it is a grandchild.
    EXPECT_EQ(Names(GetComponentsInFirstBornChildren<SpriteRenderer>(Shelf(), true)), "AC");
    Shelf().SetActive(false);
    EXPECT_EQ(Names(GetComponentsInFirstBornChildren<SpriteRenderer>(Shelf(), true)), "");
    EXPECT_EQ(Names(GetComponentsInFirstBornChildren<SpriteRenderer>(Shelf(), false)), "AC");
}

TEST_F(HierarchyTest, ActiveChildrenAreCountedAndFound) {
    EXPECT_EQ(ChildCountActive(Shelf()), 2);
    // The index counts active children, so 0 skips A and gives B; past the last active one the
    // result is empty.
    EXPECT_EQ(GetActiveChild(Shelf(), 0)->ObjectName(), "B");
    EXPECT_FALSE(GetActiveChild(Shelf(), 2));
    // Switches A on and its siblings off. Deep then disappears from the active search because its
    // parent B is off, while the other search still lists it.
    SetActiveIndex(Shelf().Children(), 0);
    EXPECT_EQ(Names(FindObjectsOfTypeAll2<SpriteRenderer>()), "A");
    EXPECT_EQ(Names(FindObjectsOfTypeAll<SpriteRenderer>()), "ADeepC");
    SetActive(Shelf().Children(), true);
    EXPECT_EQ(ChildCountActive(Shelf()), 3);
}

TEST_F(HierarchyTest, DestroyedChildrenAreReportedAsNull) {
    // Keeps references from before the destruction; reading Children() again later would not show
    // the dead ones.
    const std::vector<Ref<Transform>> children = Shelf().Children();
    DestroyAllChildrenExcept(Shelf(), children[1]);
    EXPECT_FALSE(AnyNull(children, "items"));
    // Destruction waits for the frame to pass, so the references above still count as alive until
    // here.
    Frames();
    EXPECT_TRUE(AnyNull(children, "items", &Shelf()));
    EXPECT_THAT(TakeErrors(), ElementsAre("Transform at position 0 in list items is NULL",
                                          "Transform at position 2 in list items is NULL"));
    DestroyAllChildren(Shelf(), true);
    // The flag destroys at once: B is gone without another frame.
    EXPECT_FALSE(GetInRange(children, 1));
    // An index past the end is clamped to the last element, and the addresses prove that the
    // element itself is returned, not a copy. A negative index is not clamped.
    EXPECT_EQ(&GetInRange(children, 9), &children.back());
    EXPECT_THROW(GetInRange(children, -1), IndexError);
}

TEST_F(HierarchyTest, ChildrenMoveIntoAContainerWithoutMovingOnScreen) {
    const RectTransform& container = AllChildrenToContainer(Shelf(), "Box");
    EXPECT_EQ(Names(Shelf().Children()), "Box");
    EXPECT_EQ(Names(container.Children()), "ABC");
    EXPECT_THAT(container.Size(), IsAt(200, 100));
    // B is anchored to the upper right corner of its parent, so it stays at (200, 100) because the
    // container takes over Shelf's size.
    EXPECT_THAT(Get<Transform>("B").Position(), IsAt(200, 100));
}

}  // namespace
}  // namespace quoits

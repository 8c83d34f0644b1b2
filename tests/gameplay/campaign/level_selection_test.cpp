/*
 * Loads the level map with a chosen number of passed levels and checks its cells, its marker and
 * its scrolling. The progress is written to the player data before the scene loads, and texts on
 * the screen are then looked up to find where to tap. Levels count from 0 in the code, while the
 * map numbers them from 1.
 */
#include "gameplay/campaign/level_selection.h"

#include <set>

#include "core/messages.h"
#include "data/player_data_controller.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widgets.h"
#include "game_support/kernel_test.h"

namespace quoits {
namespace {

using testing::ElementsAre;

class LevelSelectionTest : public KernelTest {
protected:
    void OpenWithPassed(int levels) {
        PlayerDataController::PlayerData().LevelProgress.LevelStarList.assign(levels, 2);
        Scenes::Load("LevelSelection");
        Frames();
    }

    static std::vector<Ref<LevelView>> Cells() {
        return Object("Blocks").GetComponentsInChildren<LevelView>();
    }

    static LevelView& Cell(int level) {
        for (const Ref<LevelView>& cell : Cells()) {
            if (cell->Level.Value() == level) return *cell;
        }
        throw Error("level {} has no cell", level);
    }

    /// Where that text is on the screen.
    static Vec2 PlaceOf(std::string_view text) {
        const std::vector<ShownObject> shown = Widgets::Shown();
        // A text that is not shown gives an index one past the last, which At has to refuse by
        // throwing; the test far up the list relies on that.
        const Rect rect = At(shown, std::ranges::find(shown, text, &ShownObject::text) - shown.begin()).rect;
        return (rect.min + rect.max) / 2.0F;
    }

    static bool IsMarkerOn(int level) {
        const Vec3 marker = Get<Transform>("Marker").Position();
        return Object("Marker").IsActive() &&
               glm::distance(marker, Cell(level).GetTransform().Position()) < 0.01F;
    }
};

TEST_F(LevelSelectionTest, CellsShowTheProgressAndOnlyUnlockedOnesCanBeChosen) {
    OpenWithPassed(25);
    const auto stateOf = [](const LevelView& cell) {
        return std::tuple(cell.Status.Value(), cell.nStars.Value(), cell.Passed.Value());
    };
    EXPECT_EQ(stateOf(Cell(24)), std::tuple(LevelView::kUnlocked, 2, true));
    EXPECT_EQ(stateOf(Cell(25)), std::tuple(LevelView::kCurrent, 0, false));
    EXPECT_EQ(stateOf(Cell(26)), std::tuple(LevelView::kLocked, 0, false));
    // The marker comes late: it is still off after 0.9 seconds and must be on after 1.1.
    Wait(0.9);
    EXPECT_FALSE(Object("Marker").IsActive());
    Wait(0.2);
    EXPECT_TRUE(IsMarkerOn(25));

    std::vector<int> chosen;
    Cell(0).Own(CoreView::OnEvent<LevelSelectEvent>().Subscribe(
        [&](const LevelSelectEvent& event) { chosen.push_back(event.LevelId); }));
    // These numbers stand for levels 26, 25 and 20. The first is locked, so its tap must give no
    // event.
    for (const char* number : {"27", "26", "21"}) TapAt(PlaceOf(number));
    EXPECT_THAT(chosen, ElementsAre(25, 20));
}

TEST_F(LevelSelectionTest, ItOpensOnALevelFarUpTheList) {
    OpenWithPassed(4321);
    Wait(1.1);
    // With 4321 levels passed the current one is level 4321, which the map numbers 4322.
    EXPECT_NO_THROW(PlaceOf("4322"));
    EXPECT_NO_THROW(PlaceOf("LEVEL 4321 - 4340"));
    EXPECT_TRUE(IsMarkerOn(4321));
}

TEST_F(LevelSelectionTest, EveryLevelComesIntoSightOnTheSameCells) {
    OpenWithPassed(0);
    // Inertia would carry the list on after a drag, and numbers could slip by between two looks at
    // the screen.
    Get<ScrollView>("Map").inertia = false;
    const std::vector<Ref<LevelView>> pool = Cells();
    std::set<std::string> seen;
    for (int drag = 0; drag < 320; ++drag) {
        for (const ShownObject& shown : Widgets::Shown()) {
            if (shown.object->Name() == "Number") seen.insert(shown.text);
        }
        Drag({270, 930}, {270, 30}, 1);
    }
    // The set drops repeats, so its size counts different numbers. The comparison with the pool
    // then shows that the same cells displayed them all.
    EXPECT_EQ(seen.size(), 9000U);
    EXPECT_TRUE(seen.contains("9000"));
    EXPECT_TRUE(Cells() == pool);
}

}  // namespace
}  // namespace quoits

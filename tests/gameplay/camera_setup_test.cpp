/*
 * Checks three kinds of layout: objects placed in rows with a camera size that depends on the
 * screen's shape, a scrolling background, and the game board on screens of several sizes. The
 * first two load small scenes written as JSON. The board tests launch the game, lay out a level
 * with a given number of towers, and then compare the rectangles on the screen or time a move made
 * by taps.
 */
#include "gameplay/camera_setup.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rx/time.h"
#include "engine/widgets/widgets.h"
#include "game_support/game_test.h"
#include "gameplay/background_controller.h"
#include "gameplay/game_root.h"
#include "gameplay/ring_sort_board.h"

namespace quoits {
namespace {

using testing::ElementsAre;

using CameraSetupTest = EngineTest;

TEST_F(CameraSetupTest, CentresEachRowAndTakesTheTableForTheScreensShape) {
    // Three items 2 apart are centred at x -2, 0 and 2 on y 1; the two of the next row sit at x -1
    // and 1, on y 1 - 3 = -2.
    EXPECT_THAT(CameraSetup::GetPositions({.row0 = 3, .row1 = 2, .space = {2, 3}, .addY = 1}),
                ElementsAre(Vec3(-2, 1, 0), Vec3(0, 1, 0), Vec3(2, 1, 0), Vec3(-1, -2, 0), Vec3(1, -2, 0)));

    LoadScene(
        R"([{"name": "A"}, {"name": "B"}, {"name": "Setup", "components": {"Camera": {}, "CameraSetup": {
        "targetCamera": ".", "items": ["A", "B"],
        "data169": [[1, 0, 0, [1, 1], 2, 4]], "data2310": [[1, 0, 0, [1, 1], 3, 6]]}}}])");
    Resize({510, 1000});
    Get<CameraSetup>("Setup").Setup(1);
    EXPECT_EQ(Get<Camera>("Setup").orthographicSize, 4);
    EXPECT_FALSE(Object("B").IsActive());
    // At 510 by 1000 the first table gave size 4. At 500 by 1000 the second applies, with size 6
    // and y 3, and it must do so without another call to Setup.
    Resize({500, 1000});
    EXPECT_EQ(Get<Camera>("Setup").orthographicSize, 6);
    EXPECT_EQ(Object("A").GetTransform().Position().y, 3);
    EXPECT_THROW(Get<CameraSetup>("Setup").Setup(2), IndexError);
}

using BackGroundTest = EngineTest;

TEST_F(BackGroundTest, ScrollsACopyOfItsMaterialUntilStopped) {
    AddAsset("space.json", "{}");
    LoadScene(R"([{"name": "Sky", "components": {
        "SpriteRenderer": {}, "BackgroundScroller": {"Renderer": "."}, "BackGroundController": {
            "Materials": ["space.json"], "BackgroundScroller1": ".", "BackgroundScroller2": ".", "SpeedScale": 2}}}])");
    Wait(1);
    BackGroundController::instance->Stop();
    // This second comes after Stop, so the offset must stay at about 0.2, while the material in
    // the list keeps its 0.
    Wait(1);
    EXPECT_NEAR((*Get<SpriteRenderer>("Sky").material)->mainTextureOffset.y, 0.2F, 0.01F);
    EXPECT_EQ(BackGroundController::instance->Materials[0]->mainTextureOffset.y, 0);
}

class BoardLayoutTest : public GameTest {
protected:
    static constexpr Vec2Int kSizes[] = {{360, 640}, {540, 960}, {540, 1200}, {768, 1024}, {1280, 720}};
    static constexpr float kFinger = 47.9F;

    /// The first tower has `run` rings to move, and the second keeps the level from being won.
    static void LayOut(int towers, int run = 1) {
        // Four cells to a tower, 0 for an empty one. At least two towers are needed, as cell 4,
        // the first of the second tower, is written below; a run above 4 would spill into it.
        SerializedLevel level{.data = std::vector(std::size_t{4} * towers, 0)};
        std::fill_n(level.data.begin(), run, 1);
        level.data[4] = 2;
        GameRoot::Instance->StartLevel(level);
    }

    static void ExpectRoomForEverything(Vec2 screen) {
        std::vector<Rect> taken;
        for (const ShownObject& shown : Widgets::Shown()) {
            const std::string& name = shown.object->Name();
            if (shown.clickable) {
                EXPECT_GE(std::min(shown.rect.Width(), shown.rect.Height()), kFinger) << name;
            }
            if (shown.clickable || !shown.text.empty() || name == "Badge" || name == "Banner strip") {
                taken.push_back(shown.rect);
            }
        }
        for (const Rect& tower : State().towerRects) {
            EXPECT_GE(tower.Width(), kFinger);
            // The overlap with the screen equals the tower only if no part of it is cut off.
            EXPECT_EQ(tower.Intersection({{}, screen}), tower);
            // Shrunk by 0.1 on each side, so that rectangles which merely touch do not count as
            // overlapping.
            const Rect inner{tower.min + 0.1F, tower.max - 0.1F};
            for (const Rect& other : taken) EXPECT_TRUE(inner.Intersection(other).IsEmpty());
            // Added after its own check, so a tower is compared with those before it and not with
            // itself.
            taken.push_back(tower);
        }
    }

    double SecondsToMove(int from, int to) {
        TapTower(from);
        // The first tap selects the source and is left out; the time runs from the second tap
        // until the board is still.
        const double start = Time::Now();
        TapTower(to);
        WaitUntilStill();
        return Time::Now() - start;
    }
};

TEST_F(BoardLayoutTest, NoBoardIsCoveredOrCutOffOnAnyScreenAlsoAfterAResize) {
    for (const int level : {1, 9, 20}) {
        LaunchAt(level);
        for (int towers = 2; towers <= 14; ++towers) {
            LayOut(towers);
            Wait(0.6);
            for (const Vec2Int& size : kSizes) {
                SCOPED_TRACE(fmt::format("level {}, {} towers, {}x{}", level, towers, size.x, size.y));
                Resize(size);
                ExpectRoomForEverything(size);
            }
        }
    }
}

TEST_F(BoardLayoutTest, MovesAcrossTheWholeBoardAreQuick) {
    LaunchAt(20);
    for (const Vec2Int& size : {kSizes[1], kSizes[2]}) {
        Resize(size);
        // With two towers the last one would hold the 2 and refuse a 1; from three on it is empty.
        for (int towers = 3; towers <= 14; ++towers) {
            LayOut(towers);
            EXPECT_LE(SecondsToMove(0, towers - 1), 0.5) << towers;
            // A tower with four rings of one colour is finished, so three is the longest run that moves.
            LayOut(towers, 3);
            EXPECT_LE(SecondsToMove(0, towers - 1), 0.8) << towers;
        }
    }
}

}  // namespace
}  // namespace quoits

/*
 * Plays through the hidden debug overlays as a tester would: taps on a secret button open them,
 * then the log, the console and the remote value panel are used and read back. The fixture loads
 * the scene, and TapSecret reveals the overlays once eleven taps come without a long gap. The last
 * test needs no scene and checks an editor lookup by itself.
 */
#include "debug/console.h"
#include "debug/editor_tools.h"
#include "engine/widgets/label.h"
#include "foundation/fps_display.h"
#include "game_support/kernel_test.h"

namespace quoits {
namespace {

using testing::StartsWith;

class OverlaysTest : public KernelTest {
protected:
    OverlaysTest() {
        LoadScene(R"([
            {"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}}, "children": [
              {"name": "Secret", "rect": {},
               "components": {"Image": {}, "Button": {}, "CustomDebugButton": {"Enable": "Debug overlays"}}}]},
            {"name": "Debug overlays", "template": "templates/debug/overlays"}])");
        Frames(3);
    }

    void TapSecret(int times) {
        for (int i = 0; i < times; ++i) Tap("Secret");
    }

    static const std::string& TextOf(std::string_view name) { return Get<BaseLabel>(name).text; }
};

TEST_F(OverlaysTest, TheEleventhTapRevealsThem) {
    // The long wait makes the count start over: 5 + 10 taps would otherwise pass eleven, yet it
    // takes the eleventh tap after the wait.
    TapSecret(5);
    Wait(15);
    TapSecret(10);
    EXPECT_FALSE(Object("Debug overlays").IsActive());
    TapSecret(1);
    Wait(2);
    EXPECT_EQ(Get<FPSDisplay>("Debug overlays").FrameTimeText(), "20.0 ms (50 fps)");
    Tap("btn_debug_close");
    EXPECT_FALSE(Object("Debug overlays").IsActive());
}

TEST_F(OverlaysTest, TheLogShowsTheNewestLinesFirst) {
    TapSecret(11);
    for (int i = 1; i <= 25; ++i) UIDebugLog::Log(i);
    EXPECT_THAT(TextOf("Debug log"),
                testing::AllOf(StartsWith("25\n\n24\n\n"), testing::EndsWith("\n\n6\n\n5\n")));
}

TEST_F(OverlaysTest, TheConsoleKeepsLinesOnceItIsThere) {
    OnScreenDebugLog::Log("lost");
    EXPECT_EQ(LogLines().back(), "Please set a Instance");
    TapSecret(11);
    OnScreenDebugLog::Log("kept");
    EXPECT_EQ(OnScreenDebugLog::Text(), "kept\n");

    const Vec2 topLeft{100, 950};
    TapAt(topLeft);
    EXPECT_TRUE(OnScreenDebugLog::Instance->IsShow);
    // The same spot has a second meaning: it opens a hidden console but clears the text of one
    // that is showing.
    TapAt(topLeft);
    EXPECT_EQ(OnScreenDebugLog::Text(), "");
    TapAt({440, 950});
    EXPECT_FALSE(OnScreenDebugLog::Instance->IsShow);
}

TEST_F(OverlaysTest, ThePanelStepsThroughTheRemoteValuesAndFetches) {
    TapSecret(11);
    Frames();
    Tap("btn_debug_previous");
    for (int i = 0; i < 5; ++i) Tap("btn_debug_next");
    EXPECT_EQ(TextOf("Debug value"), "21");

    Tap("btn_debug_fetch");
    // Read before any further frame runs, because the next Frames() is enough for the fetch to
    // finish.
    EXPECT_EQ(TextOf("Debug status"), "Available/Fetching");
    Frames();
    EXPECT_EQ(TextOf("Debug status"), "Available/Fetched");
}

TEST(EditorAssets, PicksTheLastConditionOfTheLeadingRun) {
    EditorAssets assets;
    EXPECT_EQ(assets.GetIndex(5), 0);
    assets.ColorConditions = {{1}, {10}, {50}, {20}};
    // For 30 the run stops at 50, so the 20 behind it is not considered and index 1 holds; 50
    // passes all four and gives 3. A value below the first condition gives 0, as an empty list
    // does.
    for (const auto& [value, index] : {std::pair(0, 0), {9, 0}, {10, 1}, {30, 1}, {50, 3}}) {
        EXPECT_EQ(assets.GetIndex(value), index) << value;
    }
}

}  // namespace
}  // namespace quoits

#include "game_support/game_test.h"
#include "platform/display/headless_display.h"

namespace quoits {
namespace {

/// A window draws only where a frame differs from the one before. Whatever is in play, what it then shows
/// must be the frame drawn whole, to the pixel.
class DrawingByRegionsTest : public GameTest {
protected:
    void LaunchKeepingFrames(int level) {
        LaunchAt(level);
        TheDisplay().KeepFrames();
        PlayFrames(1);
    }

    void PlayFrames(int count) {
        for (int i = 0; i < count; ++i) {
            Frames();
            ExpectKeptAsWhole();
        }
    }

    template <class Done>
    void PlayUntil(const Done& done) {
        constexpr int kMostFrames = 500;
        for (int frame = 0; !done(); ++frame) {
            ASSERT_LT(frame, kMostFrames);
            PlayFrames(1);
        }
    }

    void PlayMove(int from, int to) {
        for (const int tower : {from, to}) {
            PressAt(At(State().towerRects, tower).Center());
            ExpectKeptAsWhole();
            ReleaseAt(At(State().towerRects, tower).Center());
            ExpectKeptAsWhole();
        }
        PlayUntil([] { return !State().busy; });
    }

    void PlayTap(std::string_view name) {
        Tap(name);
        ExpectKeptAsWhole();
    }

    void ExpectKeptAsWhole() {
        ++_frame;
        const Bitmap kept = TheDisplay().KeptFrame();
        const Bitmap whole = TheDisplay().WholeFrame();
        ASSERT_EQ(kept.Size(), whole.Size());
        int differing = 0;
        Vec2Int first(-1);
        for (int y = 0; y < whole.Size().y; ++y) {
            for (int x = 0; x < whole.Size().x; ++x) {
                if (kept.At(x, y) == whole.At(x, y)) continue;
                if (differing++ == 0) first = {x, y};
            }
        }
        ASSERT_EQ(differing, 0) << "in frame " << _frame << ", first at " << first.x << ", " << first.y;
    }

    int _frame = 0;
};

TEST_F(DrawingByRegionsTest, TheMovingBoardAndThePopupsLookAsThoughDrawnWhole) {
    LaunchKeepingFrames(12);
    const int before = TheDisplay().FramesDrawnByRegions();
    // Its last two towers are empty: three rings go to the one and on to the other, and two stay behind.
    ASSERT_EQ(
        State().towers,
        (Towers{
            {1, 10, 6, 3}, {2, 2, 5, 2}, {10, 3, 10, 5}, {1, 6, 1, 10}, {3, 6, 6, 5}, {1, 3, 2, 5}, {}, {}}));
    PlayMove(4, 6);
    PlayMove(6, 7);
    PlayMove(4, 6);
    EXPECT_GT(TheDisplay().FramesDrawnByRegions() - before, 20);

    PlayTap("btn_Pause");
    PlayUntil([] { return State().popup.has_value(); });
    PlayFrames(40);
    PlayTap("btn_Resume");
    PlayFrames(40);
}

TEST_F(DrawingByRegionsTest, TheWinLooksAsThoughDrawnWhole) {
    LaunchKeepingFrames(0);
    PlayMove(0, 1);
    PlayUntil([] { return State().popup == "WinPopup"; });
    PlayFrames(60);
    PlayTap("btn_NextGame");
    PlayFrames(60);
}

}  // namespace
}  // namespace quoits

#include "engine/widgets/label.h"
#include "engine/widgets/widgets.h"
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

    /// The pause popup opened over the board, shown a while and closed again.
    void PlayPauseAndResume() {
        PlayTap("btn_Pause");
        PlayUntil([] { return State().popup.has_value(); });
        PlayFrames(25);
        PlayTap("btn_Resume");
        PlayFrames(25);
    }

    void ExpectKeptAsWhole() {
        ++_frame;
        const Bitmap kept = TheDisplay().KeptFrame();
        const Bitmap whole = TheDisplay().WholeFrame();
        ASSERT_EQ(kept.Size(), whole.Size());
        const std::span<const Pixel> shown = kept.Pixels();
        const auto [differs, _] = std::ranges::mismatch(shown, whole.Pixels());
        if (differs == shown.end()) return;
        const auto at = static_cast<int>(differs - shown.begin());
        FAIL() << "in frame " << _frame << ", first at " << at % whole.Size().x << ", "
               << at / whole.Size().x;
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

    PlayPauseAndResume();
}

// While the backdrop stays as it is, a region is begun with a copy of it, which must follow its every change:
// the ring that leaves the top row flies over the stars.
TEST_F(DrawingByRegionsTest, ABackdropThatMovesALittleIsDrawnAnew) {
    LaunchKeepingFrames(12);
    PlayMove(4, 6);
    PlayMove(6, 7);
    const std::vector<ShownObject> objects = Widgets::Shown();
    const auto shown =
        std::ranges::find(objects, "Stars", [](const ShownObject& object) { return object.object->Name(); });
    ASSERT_NE(shown, objects.end());
    Transform& stars = shown->object->GetTransform();
    for (int step = 0; step < 2; ++step) {
        stars.SetLocalPosition(stars.LocalPosition() + Vec3(3, 1, 0));
        PlayFrames(1);
    }
    const int before = TheDisplay().FramesDrawnByRegions();
    PlayMove(0, 6);
    EXPECT_GT(TheDisplay().FramesDrawnByRegions() - before, 10);
}

// Kept once it has stood still for a frame, a backdrop is copied from then on, into the frames drawn whole
// while a popup dims the board as into the regions of a move. It is drawn anew only in a frame where it
// changed, as when the popup's pictures start the atlas anew, and kept again with the next.
TEST_F(DrawingByRegionsTest, ABackdropThatStandsStillIsCopiedIntoFramesDrawnWhole) {
    LaunchKeepingFrames(12);
    const int before = HeadlessDisplay::BackdropsDrawn();
    PlayPauseAndResume();
    PlayMove(4, 6);
    EXPECT_LE(HeadlessDisplay::BackdropsDrawn() - before, 3);
}

// Now and then the banner at the foot of the board shows its next tip: more letters come and go than a
// shortest edit is looked for over, and still only the banner is drawn anew.
TEST_F(DrawingByRegionsTest, ANewTipIsDrawnByItself) {
    LaunchAt(12);
    Wait(3);
    TheDisplay().KeepFrames();
    PlayFrames(1);
    const int before = TheDisplay().FramesDrawnByRegions();
    Get<BaseLabel>("Banner title").text = "Rings travel together";
    Get<BaseLabel>("Banner text").text = "A run of one colour moves as one, if there is room.";
    PlayFrames(2);
    EXPECT_EQ(TheDisplay().FramesDrawnByRegions() - before, 1);
}

TEST_F(DrawingByRegionsTest, TheWinLooksAsThoughDrawnWhole) {
    LaunchKeepingFrames(0);
    PlayMove(0, 1);
    PlayUntil([] { return State().popup == "WinPopup"; });
    PlayFrames(35);
    PlayTap("btn_NextGame");
    PlayFrames(35);
}

}  // namespace
}  // namespace quoits

/*
 * Plays the game at random and checks after each step that nothing has gone wrong. Romp starts a
 * seed on some level and steers it frame by frame, either through Meddle, which draws a weighted
 * prank, or through PlayWell, which follows the coach. CheckInvariants then compares the game with
 * `_level` and `_wasSolved`, which it alone carries forward, so it has to run between any two
 * actions that could each end a level. After each seed, ExpectAWayOn undoes what the pranks left
 * behind and shows that the level can still be won.
 */
#include <algorithm>

#include "engine/ports/display.h"
#include "engine/render/drawable.h"
#include "engine/widgets/widgets.h"
#include "gameplay/donut_view.h"
#include "gameplay/game_root.h"
#include "gameplay/ring_sort_board.h"
#include "reliability/trial_test.h"

namespace quoits {
namespace {

constexpr int kFramesPerSeed = 3000;
constexpr int kListedLevels = 1000;
/// The levels that teach, give the spare tower away, come before the plea for a rating, and end the list.
constexpr int kSpecialLevels[] = {0, 0, 1, 2, 8, 9, 17, kListedLevels - 1};

// Gives the rings regardless of the tower they stand on, so that moves do not alter the result:
// {{2,1},{1,2}} and {{1,2,2,1},{}} both give 1,1,2,2. A ring lost, doubled or recoloured does
// alter it.
std::vector<int> SortedRings(const puzzle::Towers& towers) {
    std::vector<int> rings;
    for (const std::vector<int>& tower : towers) rings.insert(rings.end(), tower.begin(), tower.end());
    std::ranges::sort(rings);
    return rings;
}

/// Does anything at any frame. In its diligent moods it mostly plays well, so that it also gets to meddle
/// with wins and changes of level.
class MonkeyTest : public TrialTest {
protected:
    MonkeyTest() { RemoveAsset("services.json"); }

    void Romp(int seed) {
        StartTrial(seed);
        _dice = Dice(seed);
        // Level 0 stands twice in kSpecialLevels, which gives it two of the eight chances there.
        _level = _dice.OneIn(3) ? _dice.Below(60) : _dice.Pick(kSpecialLevels);
        _wasSolved = false;
        Resize(kDefaultSize);
        StoreLevel(_level);
        Scenes::Load("Intro");

        const int end = FrameNumber() + kFramesPerSeed;
        // A failed ASSERT in a helper leaves only that helper, so the loop has to ask HasFailure()
        // itself.
        for (bool diligent = false; FrameNumber() < end && !HasFailure();) {
            if (_dice.OneIn(diligent ? 80 : 40)) diligent = !diligent;
            diligent && !_dice.OneIn(8) ? PlayWell() : Meddle();
            if (_dice.OneIn(10)) Draw();
            CheckInvariants();
        }
        // The seed began at end - kFramesPerSeed, so this adds the frames really played. Begun at
        // 100, with its end at 3100 and its last step finishing at 3105, a seed adds 3005.
        tally["frames"] += FrameNumber() - end + kFramesPerSeed;
        ++tally["seeds"];
    }

    // The pranks may have left a finger down, the game out of focus or the screen a few pixels
    // wide. These are put right first, since a player could do as much; whatever still blocks the
    // board after that is a failure.
    void ExpectAWayOn() {
        ReleaseAt({});
        ComeBack();
        if (std::min(ScreenSize().x, ScreenSize().y) < 320) Resize(kDefaultSize);
        ReturnToBoard();
        CheckInvariants();
        const int level = State().level;
        RetryAndWin();
        EXPECT_EQ(State().level, level + 1);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }

private:
    struct Prank {
        int weight;
        Action play;
    };

    // Stall moves the clock on without playing the frames between, so they are taken off again:
    // 5000 frame lengths on the clock, 1500 of them skipped, make frame 3500. Without this, a few
    // stalls would use up a seed.
    int FrameNumber() { return RoundToInt(TheClock().Monotonic() / kFrameSeconds) - _skippedFrames; }

    Vec2 AnyPoint() {
        const Vec2 size(ScreenSize());
        return {_dice.Range(-5.0F, size.x + 5), _dice.Range(-5.0F, size.y + 5)};
    }

    /// On a button, covered or not.
    Vec2 AnyButton() {
        std::vector<ShownObject> buttons = Widgets::Shown();
        std::erase_if(buttons, [](const ShownObject& shown) { return !shown.clickable; });
        return buttons.empty() ? AnyPoint() : _dice.Pick(buttons).rect.Center();
    }

    Vec2 AnyTower() {
        const std::vector<Rect> towers = State().towerRects;
        return towers.empty() ? AnyPoint() : _dice.Pick(towers).Center();
    }

    void Meddle() {
        const Prank pranks[] = {
            {300, [this] { TapAt(AnyTower()); }},
            {200, [this] { TapAt(AnyButton()); }},
            {100, [this] { TapAt(AnyPoint()); }},
            {100, [this] { Frames(_dice.Range(1, 12)); }},
            {40, [this] { ComeBack(); }},
            {20, [this] { PressAt(AnyButton()); }},
            {20, [this] { ReleaseAt(AnyButton()); }},
            {15, [this] { Drum(AnyButton()); }},
            {15, [this] { Drag(AnyButton(), AnyPoint(), _dice.Range(1, 5)); }},
            {15, [this] { ResizeAnyhow(); }},
            {10, [this] { JumpInTime(); }},
            {8, [this] { Leave(); }},
            {5, [this] { Stall(); }},
            {5, [this] { Wait(1.5); }},
            {2, [this] { StartAgain(); }},
        };
        int lot = 0;
        for (const Prank& prank : pranks) lot += prank.weight;
        lot = _dice.Below(lot);
        // Takes the weights off the lot in turn until it falls below zero. A lot of 350 becomes 50
        // after the first prank and -150 after the second, so a button is tapped. The lot is drawn
        // below the sum of the weights, so an entry is found before the end and can be
        // dereferenced.
        std::ranges::find_if(pranks, [&](const Prank& prank) { return (lot -= prank.weight) < 0; })->play();
    }

    void PlayWell() {
        static constexpr std::string_view kWaysOn[] = {"btn_ad_collect", "btn_ad_continue", "btn_NextGame",
                                                       "btn_debug_close", "btn_close"};
        static constexpr std::string_view kWaysBack[] = {"btn_Retry"};
        ComeBack();
        const GameState state = State();
        if (state.ad || state.popup || state.dialog || state.paused || state.towers.empty() || state.busy) {
            // While the game is busy nothing is tapped; frames pass instead, as they do when none
            // of the buttons can be tapped.
            if (state.busy || !TapAnyOf(kWaysOn)) Frames(_dice.Range(1, 12));
        } else if (const auto move = NextMove(state)) {
            // Each call makes one tap, so a move takes two. For a move from 2 to 5 with nothing
            // selected, 2 is tapped now and 5 at a later call, once 2 is selected. If tower 3 was
            // left selected by a prank, 3 itself is tapped first.
            TapTower(state.selected == move->from ? move->to : state.selected.value_or(move->from));
        } else if (!TapAnyOf(kWaysBack)) {
            Frames();
        }
    }

    std::optional<puzzle::Move> NextMove(const GameState& state) {
        if (!TheBoard().CurrentGameData) return std::nullopt;
        // The start is studied anew for each move, because a win or a restart in between may have
        // changed the level.
        coach.Study(StartTowers());
        return coach.NextMove(state.towers);
    }

    void Drum(Vec2 point) {
        for (int taps = _dice.Range(2, 13); taps > 0; --taps) {
            TapAt(point);
            CheckInvariants();
        }
    }

    void ResizeAnyhow() {
        const int most = _dice.OneIn(8) ? 40 : 2000;
        Resize({_dice.Range(1, most), _dice.Range(1, most)});
        ++tally["resizes"];
    }

    /// To the eve of a midnight, in the past or the future.
    void JumpInTime() {
        const int reach = _dice.OneIn(4) ? 4000 : 8;
        const auto today = std::chrono::floor<std::chrono::days>(TheClock().Now());
        // An offset of 3 days and 4 seconds gives 23:59:56 on the second day from today, so the
        // date soon changes while the game is played.
        TheClock().SetNow(today + std::chrono::days(_dice.Range(-reach, reach + 1)) -
                          std::chrono::seconds(_dice.Below(10)));
        ++tally["date jumps"];
    }

    void Leave() {
        // Only one of the two is lost here. ComeBack does not know which, and so restores both.
        _dice.OneIn(2) ? SetInForeground(false) : TheEngine().SetWindowFocused(false);
        ++tally["losses of focus"];
    }

    void ComeBack() {
        SetInForeground(true);
        TheEngine().SetWindowFocused(true);
    }

    /// One very long frame.
    void Stall() {
        const int skipped = _dice.Range(1, 2000);
        TheClock().Advance(kFrameSeconds * skipped);
        _skippedFrames += skipped;
        Frames();
    }

    // `_level` and `_wasSolved` are left as they are, so the next check holds the restarted game
    // to the level it had reached.
    void StartAgain() {
        _dice.OneIn(2) ? Restart() : RestartAfterKill();
        Scenes::Load("Intro");
        ++tally["restarts"];
    }

    /// Without a display, frames do not draw.
    void Draw() {
        if (_dice.OneIn(100)) {
            Drawing::Capture();
        } else {
            DrawList list;
            Drawing::Collect(list);
        }
    }

    void CheckInvariants() {
        ASSERT_THAT(TakeErrors(), testing::IsEmpty());
        const GameState state = State();
        NoteWhatIsOpen(state);
        // Between scenes there is no board to check. `_wasSolved` keeps its value meanwhile, so a
        // win seen before the change still counts after it.
        if (state.towers.empty() || !TheBoard().CurrentGameData) return;

        // This must come before `_wasSolved` is set below, as it needs the answer of the previous
        // check. From level 8 the game may go to 9 only if the board was last seen solved, and it
        // may never skip to 10.
        if (state.level != _level) {
            ASSERT_TRUE(_wasSolved) << "level " << _level << " was left unsolved";
            ASSERT_EQ(state.level, ++_level);
            ++tally["levels won"];
        }
        const puzzle::Board board(state.towers);
        _wasSolved = board.IsWon();
        ASSERT_TRUE(board.IsValid());
        // This holds in one direction only: a game that says it is won must have a solved board,
        // but a solved board may not be announced yet.
        ASSERT_TRUE(_wasSolved || !state.won);
        if (_level < kListedLevels) {
            ASSERT_EQ(StartTowers(), ListedLevel(_level));
        }
        ASSERT_EQ(SortedRings(state.towers), SortedRings(StartTowers()));
        ASSERT_GE(std::min(state.undos, state.hints), 0);
        // After a retry from a popup, the board waits for that to close.
        if (!state.paused) CheckEveryMoveIsStored(state);
        if (!state.busy) CheckEveryRingIsShown();
    }

    static void CheckEveryMoveIsStored(const GameState& state) {
        const GameData& game = TheBoard().Game();
        for (int i = 0; i < SizeOf(state.towers); ++i) {
            ASSERT_EQ(RingsOf(At(game.GetLastState().inputs, i)), At(state.towers, i));
        }
    }

    static void CheckEveryRingIsShown() {
        for (const Ref<TowerView>& tower : TheBoard().Towers()) {
            const auto isShown = [](const Ref<DonutView>& ring) {
                return ring->Object().IsActiveInHierarchy();
            };
            ASSERT_EQ(std::ranges::count_if(tower->donutViews, isShown), tower->CountValues());
        }
    }

    void NoteWhatIsOpen(const GameState& state) {
        const std::string open = state.ad.value_or(state.dialog.value_or(state.popup.value_or("")));
        // The exchange comes first in the condition, so `_open` is updated even when nothing is
        // open. A popup that stays for many checks is thus counted once, and again if it closes
        // and reopens.
        if (std::exchange(_open, open) != open && !open.empty()) ++tally["times before " + open];
    }

    Dice _dice{0};
    int _skippedFrames = 0;
    int _level = 0;
    bool _wasSolved = false;
    std::string _open;
};

TEST_F(MonkeyTest, NothingIsLostAndThereIsAlwaysAWayOn) {
    // A finished seed adds at least kFramesPerSeed frames, so the default of 9000 takes three
    // seeds at most. The frames that ExpectAWayOn plays are not counted.
    const int frames = TrialSetting("QUOITS_MONKEY_FRAMES", 3 * kFramesPerSeed);
    for (int seed = FirstSeed(); tally["frames"] < frames && !HasFailure(); ++seed) {
        SCOPED_TRACE(fmt::format("QUOITS_SEED={}", seed));
        ASSERT_NO_THROW(Romp(seed));
        if (HasFailure()) return;
        ASSERT_NO_THROW(ExpectAWayOn());
    }
}

}  // namespace
}  // namespace quoits

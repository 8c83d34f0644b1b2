/*
 * Runs the whole game without a window and measures single frames of it. Everything that lets time
 * pass goes through `Frame`, so an error that the game logs stops a wait or a level as well as a
 * measurement. Touches are only queued, and take effect in the frames run after them; the methods
 * that play therefore alternate between touching, running frames and reading the game state.
 */
#include "benchmark/metered_game.h"

#include "benchmark/allocations.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/widgets.h"
#include "gameplay/game_root.h"
#include "gameplay/ring_sort_board.h"
#include "platform/setup.h"
#include "playtest/game_state.h"
#include "puzzle/solver.h"
#include "support/thread_time.h"

namespace quoits {
namespace {

using namespace std::chrono_literals;

// Towers of the full board: one with three rings of a colour on top, and two empty ones.
constexpr int kTowerWithRun = 0;
constexpr int kNearTower = 11;
constexpr int kFarTower = 13;

constexpr double kSecondsToComeToRest = 3;
constexpr double kSecondsOfAPopup = 0.6;

void Touch(const Rect& rect) {
    Use<Input>().QueuePress(rect.Center(), PointerButton::Primary);
    Use<Input>().QueueRelease(rect.Center(), PointerButton::Primary);
}

/// What a player in a hurry taps to get on; none when nothing is in the way.
std::optional<std::string_view> ButtonToGetOn(const GameState& state) {
    // An ad is dealt with before a popup when both are there.
    if (state.ad) return "btn_ad_close";
    if (state.popup) return state.popup == "WinPopup" ? "btn_NextGame" : "btn_close";
    return std::nullopt;
}

}  // namespace

// The members are built in the order of their declaration: `_error` before the listener that
// writes to it, and the driver before the display that it provides. The data folder is filled
// before the ports are given its path and the engine starts.
MeteredGame::MeteredGame(Start start)
    : _listener([this](const LogLine& line) {
          if (line.IsError()) _error = line.text;
      }),
      _driver(std::chrono::local_days(2026y / 3 / 2) + 12h),
      _display(_driver.ThePorts().Provide<Display, CountingDisplay>()),
      _nextMove{kTowerWithRun, kFarTower} {
    if (start == Start::FullBoard) std::filesystem::copy(FULL_BOARD_FOLDER, _data.Path());
    ProvideContentPorts(_driver.ThePorts(), {ShippedAssetsFolder()}, 1);
    ProvideOutsidePorts(_driver.ThePorts(), _data.Path());
    _driver.StartEngine();
    Scenes::Load("Intro");
    WaitUntil("the intro to end", [] { return !Scenes::IsLoaded("Intro"); });
    Wait(kSecondsToComeToRest);
}

FrameCost MeteredGame::Frame() {
    const int drawn = _display.frames;
    const std::int64_t allocations = AllocationsSoFar();
    const double start = ThreadSeconds();
    _driver.Frames();
    // Braced initialisers run in order, so the clock is read before the other figures are worked
    // out. An unchanged frame count means that nothing was drawn, and `last` would still hold the
    // batches of an earlier frame.
    const FrameCost cost{.seconds = ThreadSeconds() - start,
                         .drawCalls = _display.frames == drawn ? 0 : SizeOf(_display.last.batches),
                         .allocations = AllocationsSoFar() - allocations};
    // The text is never cleared, so after one error every later frame throws too.
    if (!_error.empty()) throw Error("the game logged: {}", _error);
    return cost;
}

void MeteredGame::Wait(double seconds) {
    // Rounds to whole frames, so a wait of less than half a frame runs none.
    for (int left = RoundToInt(seconds / Driver::kFrameSeconds); left > 0; --left) Frame();
}

void MeteredGame::TouchTower(int index) {
    Touch(At(ReadGameState().towerRects, index));
}

void MeteredGame::TouchButton(std::string_view name) {
    // Searches from the end, so the later of two objects with one name is touched. If there is
    // none, nothing happens, and `PlayLevel` looks again on its next round.
    for (const ShownObject& shown : Widgets::Shown() | std::views::reverse) {
        if (shown.object->Name() == name) return Touch(shown.rect);
    }
}

bool MeteredGame::AreRingsMoving() {
    return GameRoot::Instance->board.As<RingSortBoard>()->AnyBusy();
}

void MeteredGame::WaitUntilStill() {
    WaitUntil("the rings to land", [] { return !AreRingsMoving(); });
}

void MeteredGame::PrepareMove() {
    Lift(_nextMove.from);
    TouchTower(_nextMove.to);
    // The moves run 0 to 13, 13 to 11, 11 to 13, and so on: the first tower is used once, then the
    // rings go between the two others.
    _nextMove = {_nextMove.to, _nextMove.to == kFarTower ? kNearTower : kFarTower};
}

void MeteredGame::PlayLevel() {
    const GameState start = ReadGameState();
    // The first level has two solutions, and its guide allows one.
    const std::vector<puzzle::Move> moves = start.level == 0
                                                ? std::vector{puzzle::Move{0, 1}}
                                                : puzzle::Solve(puzzle::Board(start.towers)).value();
    for (const puzzle::Move move : moves) Play(move);

    // The check runs frames of its own, which the limit in `WaitUntil` does not count. After a tap
    // it reports false, so the level is ready only once a later look finds no button and a higher
    // level.
    WaitUntil("the next level", [&] {
        Wait(kSecondsOfAPopup);
        const GameState state = ReadGameState();
        const auto button = ButtonToGetOn(state);
        if (button) TouchButton(*button);
        return !button && state.level > start.level;
    });
    _driver.ThePorts().Flush();
}

void MeteredGame::Play(puzzle::Move move) {
    Lift(move.from);
    TouchTower(move.to);
    Wait(2 * Driver::kFrameSeconds);
}

void MeteredGame::Lift(int tower) {
    WaitUntilStill();
    TouchTower(tower);
    Wait(2 * Driver::kFrameSeconds);
    // Catches a touch that was lost before the second touch can turn it into a different move.
    if (ReadGameState().selected != tower) throw Error("tower {} did not answer a tap", tower);
}

void MeteredGame::WaitUntil(std::string_view what, const std::function<bool()>& done) {
    constexpr int kMostFrames = 500;
    for (int frame = 0; !done(); ++frame) {
        // `done` is asked once more after the 500th frame before this gives up.
        if (frame == kMostFrames) throw Error("waited in vain for {}", what);
        Frame();
    }
}

}  // namespace quoits

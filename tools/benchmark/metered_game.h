#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/log.h"
#include "platform/driver.h"
#include "puzzle/board.h"
#include "support/counting_display.h"
#include "support/temp_folder.h"

namespace quoits {

struct FrameCost {
    /// Of the processor, on the frame's own thread: what else the machine is doing hardly shows in it.
    double seconds = 0;
    /// 0 for a frame that was not drawn.
    int drawCalls = 0;
    std::int64_t allocations = 0;
};

/// The shipped game on a real data folder, with a display that takes every frame and draws none. An error
/// line of the game's is raised by the next frame.
class MeteredGame {
public:
    /// The largest board, 14 towers, as a data folder has it; or the first level of a new player.
    enum class Start { FullBoard, NewPlayer };

    /// Returns with the board at rest.
    explicit MeteredGame(Start start = Start::FullBoard);

    FrameCost Frame();
    void Wait(double seconds);

    /// These act in the frames to come, of which a press and a release take one each.
    void TouchTower(int index);
    void TouchButton(std::string_view name);

    static bool AreRingsMoving();
    void WaitUntilStill();
    /// On the full board: lifts three rings, and touches the tower that they are to go to, so that the next
    /// frame makes a move. They can go to and fro for ever.
    void PrepareMove();

    /// Plays a shortest solution, and closes what opens until the next level is ready.
    void PlayLevel();

private:
    void Play(puzzle::Move move);
    void Lift(int tower);
    void WaitUntil(std::string_view what, const std::function<bool()>& done);

    std::string _error;
    LogListener _listener;
    TempFolder _data;
    Driver _driver;
    CountingDisplay& _display;
    puzzle::Move _nextMove;
};

}  // namespace quoits

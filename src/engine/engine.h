#pragma once

#include "engine/base/ref.h"
#include "engine/ports/ports.h"
#include "engine/rx/scheduler.h"

namespace quoits {

/// One run of the application, from start-up to shutdown. There is one at a time; when it ends it takes
/// every scene, routine and `Static` with it, and another may start on the same ports.
class Engine final : public Referent {
public:
    explicit Engine(Ports& ports);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    /// Runs one frame, as long as the clock says has passed since the last. While the application is
    /// paused the game stands still, and only ports, input, layout and drawing go on.
    void Frame();

    /// How long the main loop may sleep before the next frame, in real seconds: none while anything is under
    /// way, else until the next due timer, or for ever. Timers due within a frame of the first share its
    /// wake. Input ends a sleep, and so must anything that a port brings.
    double SecondsStill() const;
    /// Whether something runs in every frame: it may change the picture without a word.
    bool IsStepping() const;
    /// The main loop slept: the time until the next frame passes at once, and that frame is an ordinary one.
    /// So a sleep is not taken for a hitch, whose step would be cut short.
    void Slept() { _slept = true; }

    /// What the window system says.
    void SetWindowFocused(bool focused);
    void SetMinimised(bool minimised);
    /// Something full-screen, such as an ad, stands in front of the game: it pauses and loses focus.
    void SetCovered(bool covered);

    bool HasFocus() const { return _focused; }
    bool IsMinimised() const { return _minimised; }
    bool IsPaused() const { return _paused; }

    /// An orderly end: components hear of it and the ports are flushed. An engine that is destroyed
    /// without this ends as a killed process would.
    void Quit();

private:
    void Announce();
    /// How long until `due`, in real seconds.
    double SecondsTo(const Scheduler::Due& due) const;
    /// How long until the first step that is due.
    double SecondsToFirstDue() const;

    Ports& _ports;
    double _lastFrame;
    bool _windowFocused = true;
    bool _minimised = false;
    bool _covered = false;
    bool _focused = true;
    bool _paused = false;
    bool _announcing = false;
    bool _slept = false;
};

}  // namespace quoits

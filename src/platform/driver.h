#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/ports/clock.h"
#include "engine/ports/input.h"
#include "platform/recording_ports.h"

namespace quoits {

class HeadlessDisplay;

/// Plays the engine from outside, with no display and no sound, on a simulated clock of 50 frames a second:
/// what playtest and the tests have in common. Input takes the same road as a finger's. Points are screen
/// pixels from the bottom left.
class Driver {
public:
    static constexpr double kFrameSeconds = 0.02;
    static constexpr Vec2Int kDefaultSize{540, 960};

    /// Provides the clock, display, input, sound and device. The owner adds the other ports (see setup.h) and
    /// then starts the engine.
    explicit Driver(DateTime now, Vec2Int size = kDefaultSize);

    /// An engine without scenes. One that was running ends as a killed process would.
    void StartEngine() { _engine.emplace(_ports); }
    void StopEngine() { _engine.reset(); }

    void Frames(int count = 1);
    void Wait(double seconds);

    /// These three take a frame each.
    void PressAt(Vec2 point, PointerButton button = PointerButton::Primary);
    void MovePointerTo(Vec2 point);
    void ReleaseAt(Vec2 point, PointerButton button = PointerButton::Primary);
    /// Two frames: down, up.
    void TapAt(Vec2 point, PointerButton button = PointerButton::Primary);
    /// Taps the middle of the topmost shown object of that name, whatever covers it. Raises an error without
    /// one.
    void Tap(std::string_view name);
    /// Presses, moves evenly for `frames` frames, and releases.
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    /// Takes a frame.
    void PressKey(std::string key);

    /// Leaves the application, which loses focus and pauses, or comes back to it.
    void SetInForeground(bool inForeground) { TheEngine().SetMinimised(!inForeground); }
    /// Takes a frame.
    void Resize(Vec2Int size);

    /// Saves the scenes as they look now, as a PNG.
    void Screenshot(const std::filesystem::path& file) const;

    Ports& ThePorts() { return _ports; }
    HeadlessDisplay& TheDisplay() { return _display; }
    Engine& TheEngine() { return _engine.value(); }
    SimulatedClock& TheClock() { return _clock; }
    RecordingAudio& TheAudio() { return _audio; }
    RecordingDevice& TheDevice() { return _device; }

private:
    Ports _ports;
    SimulatedClock& _clock;
    HeadlessDisplay& _display;
    Input& _input;
    RecordingAudio& _audio;
    RecordingDevice& _device;
    std::optional<Engine> _engine;
};

}  // namespace quoits

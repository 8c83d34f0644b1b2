#pragma once

#include <cstdint>

/// The frame's clocks. They stand still within a frame. All times are seconds.
namespace quoits::Time {

/// Game time since the last frame: it follows the time scale.
float Delta();
float UnscaledDelta();
/// Game time since start-up. It does not pass while the application is paused.
double Now();
/// Real time since start-up, whatever the time scale and also while paused.
double Real();
/// How many frames of the game have begun.
std::int64_t Frame();

float Scale();
/// Takes effect from the next frame. A negative scale raises an error.
void SetScale(float scale);

/// Frames a second that the main loop should not exceed.
int FrameRateCap();
void SetFrameRateCap(int framesPerSecond);

/// Whether a clock that shows `now` has reached `due`. Durations are floats and clocks are sums of them,
/// so a wait of 25 frames must not become 26 by a rounding error.
inline bool Reached(double now, double due) {
    return now >= due - 1e-5;
}

/// For the engine: begins a frame, `elapsed` real seconds after the last.
void BeginFrame(double elapsed);
/// For the engine: lets real time pass while the application is paused.
void PassPaused(double elapsed);
/// For the engine: lets game and real time pass with no frame, while nothing in the game moves.
void PassStill(double elapsed);

}  // namespace quoits::Time

/*
 * Keeps the game's clocks in one shared record that the main loop advances and everything else
 * reads. BeginFrame moves both clocks, the deltas and the frame number; the two Pass functions
 * move clocks only. Scale affects game time, never real time.
 */
#include "engine/rx/time.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/static.h"

namespace quoits::Time {
namespace {

/// After a hitch the game goes on from where it was rather than leaping ahead.
constexpr double kLongestStep = 1.0 / 3.0;

struct Clocks {
    double delta = 0;
    double unscaledDelta = 0;
    double now = 0;
    double real = 0;
    std::int64_t frame = 0;
    float scale = 1;
    int frameRateCap = 60;
};

Static<Clocks> clocks;

}  // namespace

float Delta() {
    return static_cast<float>(clocks->delta);
}

float UnscaledDelta() {
    return static_cast<float>(clocks->unscaledDelta);
}

double Now() {
    return clocks->now;
}

double Real() {
    return clocks->real;
}

std::int64_t Frame() {
    return clocks->frame;
}

float Scale() {
    return clocks->scale;
}

void SetScale(float scale) {
    // Written as a negation so that NaN is refused as well; zero is allowed and halts game time.
    if (!(scale >= 0)) throw ArgumentOutOfRangeError("scale");
    clocks->scale = scale;
}

int FrameRateCap() {
    return clocks->frameRateCap;
}

void SetFrameRateCap(int framesPerSecond) {
    if (framesPerSecond <= 0) throw ArgumentOutOfRangeError("framesPerSecond");
    clocks->frameRateCap = framesPerSecond;
}

void BeginFrame(double elapsed) {
    // After a hitch of 2 s at scale 1, game time and both deltas get a third of a second, while
    // the real clock gets the full 2 s.
    clocks->unscaledDelta = std::min(elapsed, kLongestStep);
    clocks->delta = clocks->unscaledDelta * clocks->scale;
    clocks->now += clocks->delta;
    clocks->real += elapsed;
    ++clocks->frame;
}

void PassPaused(double elapsed) {
    clocks->real += elapsed;
}

// The elapsed time is not cut to the longest step here, so game timers come due on time after a
// long sleep. The deltas and the frame number stay as the last frame left them.
void PassStill(double elapsed) {
    clocks->now += elapsed * clocks->scale;
    clocks->real += elapsed;
}

}  // namespace quoits::Time

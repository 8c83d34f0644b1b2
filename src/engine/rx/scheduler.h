#pragma once

#include <functional>
#include <limits>

#include "engine/rx/subscription.h"

/// What drives timers, every-frame streams and routines. Game code uses those, not this.
namespace quoits::Scheduler {

enum class Pass {
    /// Once each time round the main loop, also while the application is paused.
    Tick,
    Frame,
    EndOfFrame,
};

/// When a step next has something to do, on either clock (see `Time`); the earlier counts.
struct Due {
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    /// In the very next frame.
    static Due NextFrame() { return {.gameTime = -kNever, .realTime = -kNever}; }
    /// Only in a frame that something else brings, such as input.
    static Due Never() { return {}; }

    double gameTime = kNever;
    double realTime = kNever;
};

/// Calls `step` in every later pass until `lifetime` is disposed. Steps run in the order they were added.
/// An error raised by a step is logged, and the step stays. `due` tells when it next has something to do;
/// without it, that is every frame.
void Add(Subscription lifetime, std::function<void(Pass)> step, std::function<Due()> due = {});

void Run(Pass pass);

/// Tells each step's `Due`: what the main loop may sleep until.
void ForEachDue(const std::function<void(const Due&)>& visit);

}  // namespace quoits::Scheduler

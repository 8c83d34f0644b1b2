#pragma once

#include <functional>

#include "engine/rx/subscription.h"

/// What drives timers, every-frame streams and routines. Game code uses those, not this.
namespace quoits::Scheduler {

enum class Pass {
    /// Once each time round the main loop, also while the application is paused.
    Tick,
    Frame,
    EndOfFrame,
};

/// Calls `step` in every later pass until `lifetime` is disposed. Steps run in the order they were added.
/// An error raised by a step is logged, and the step stays.
void Add(Subscription lifetime, std::function<void(Pass)> step);

void Run(Pass pass);

}  // namespace quoits::Scheduler

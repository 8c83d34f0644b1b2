#pragma once

/// Tells the draw step that the scenes may be about to change. Input, timers, routines and tweens note it by
/// themselves, so game code has no need to.
namespace quoits::Activity {

void Note();
/// Whether anything has been noted since the last call.
bool Take();
/// The same, leaving it noted.
bool IsNoted();

}  // namespace quoits::Activity

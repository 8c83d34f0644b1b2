#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/rx/observable.h"

/// Where streams come from. Those that count time give 0, 1, 2, ..., start anew for each subscriber, and
/// never fire in the frame in which they were subscribed.
namespace quoits::Streams {

/// Fires once, after `seconds` of game time, and completes.
Observable<std::int64_t> Timer(double seconds);
/// Fires every `seconds` of game time, at most once a frame.
Observable<std::int64_t> Interval(double seconds);
Observable<std::int64_t> EveryFrame();
/// Fires each time round the main loop, also while the application is paused: for what runs on top of a
/// paused game.
Observable<std::int64_t> EveryTick();
/// The same, but it keeps no frame coming: for what only looks at what an event has changed, such as the
/// size of the screen.
Observable<std::int64_t> EveryWakingTick();
/// Fires in each frame that takes in input, and in every frame while a button is held.
Observable<std::int64_t> WhileInput();

/// Gives `value` and completes, during the subscription.
template <class T = Unit>
Observable<T> Return(T value = {}) {
    return Observable<T>([value](const Observer<T>& observer) { observer.Finish(value); });
}

/// Subscribes to all of `streams`, in order; gives one value and completes when the last has completed
/// (at once when there are none).
Observable<Unit> WhenAll(std::vector<Observable<Unit>> streams);

}  // namespace quoits::Streams

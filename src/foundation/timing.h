#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/rx/routine.h"

/// Delays and timed runs. Times are seconds of game time unless a name says otherwise.
namespace quoits {

class Component;

namespace VarnExtensions {

/// Calls `action` once, unless the handle is disposed first. An action that captures `this` needs its
/// handle owned.
Subscription Timer(float timer, Action action);
/// Gives 0 and completes; each subscriber has a timer of its own.
Observable<std::int64_t> Timer(float seconds);
Routine IETimer(float timer, Action action);

/// Runs the routine that `make` gives; disposing the handle stops it.
Subscription Start(std::function<Routine()> make);
Routine DoNothing();

/// Reports 0 (before the delay when `invokeZeroOnStart`, else after it), then in each frame the fraction of
/// `time` that has passed, and at last 1. The last fraction before that 1 may exceed it.
Routine TimeTweenEnumerator(float time, float delay, std::function<void(float)> onChange,
                            bool invokeZeroOnStart = false);
Observable<Unit> TimeTweenObservable(float time, float delay, std::function<void(float)> onChange,
                                     bool invokeZeroOnStart = false);

/// Each subscription downloads the text anew. A failure is logged and is the stream's error.
Observable<std::string> GetWWW(std::string url);

}  // namespace VarnExtensions

namespace RoutineUtilities {

/// Whatever the time scale. A `delay` of 0 or less does not wait at all.
Routine WaitForRealTime(float delay);

}  // namespace RoutineUtilities

/// Delayed calls that belong to a component: they end when it stops running.
namespace BehaviourExtensions {

Subscription Invoke(Component& me, Action theDelegate, float time);
/// The first call comes after one interval.
Subscription InvokeRepeating(Component& me, Action theDelegate, float time);

}  // namespace BehaviourExtensions

/// The smallest routine there is.
class ExampleCode {
public:
    Routine Tween() const;
};

}  // namespace quoits

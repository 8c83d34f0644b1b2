/*
 * Wraps small coroutines as streams that run an action, change a property over several frames, or
 * wait for flags. The public functions capture their arguments, and the routine starts its work
 * from the captured values. The two `DoValue` overloads treat their target differently: the float
 * one adds to whatever is there, the integer one writes a count from a fixed start.
 */
#include "foundation/property_streams.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/math/math.h"
#include "engine/rx/time.h"
#include "engine/scene/scene_object.h"

namespace quoits::MyIEnumeratorExtensions {
namespace {

using Flags = std::vector<Ref<const BoolReactiveProperty>>;

Routine CallThenWaitAFrame(Action action) {
    action();
    co_await NextFrame{};
}

Routine AddOverTime(FloatReactiveProperty& property, float amount, float time, float delay) {
    if (delay > 0) co_await Seconds{delay};
    // Measured from a base, not summed step by step, so that rounding errors do not add up.
    float base = property.Value();
    float written = base;
    for (float elapsed = 0; elapsed < time;) {
        elapsed = std::min(elapsed + Time::Delta(), time);
        // Takes in what others changed since the last write. From 10 with an amount of 4, halfway
        // writes 12; if someone adds 3, the base becomes 13 and the run ends at 17.
        base += property.Value() - written;
        written = base + amount * (elapsed / time);
        property.Set(written);
        co_await EndOfFrame{};
    }
}

Routine CountOverTime(IntReactiveProperty& property, int amount, float time, float delay) {
    if (delay > 0) co_await Seconds{delay};
    const int start = property.Value();
    for (float elapsed = 0; elapsed < time;) {
        elapsed = std::min(elapsed + Time::Delta(), time);
        // Rounds down, so halfway through an amount of 5 adds 2. Counting from `start` overwrites
        // changes made by others meanwhile.
        const int value = start + FloorToInt(double{elapsed / time} * amount);
        property.Set(value);
        Log::Info("{}", value);
        co_await EndOfFrame{};
    }
}

Routine WaitForAll(Flags flags, bool value) {
    // An empty reference does not differ, so it cannot hold up the wait.
    const auto differs = [value](const auto& flag) { return flag && flag->Value() != value; };
    do {
        // Waiting comes before the test, so even flags that already match take until the end of a
        // frame.
        co_await EndOfFrame{};
    } while (std::ranges::any_of(flags, differs));
}

}  // namespace

Observable<Unit> ToObservable(Action action) {
    return Streams::FromRoutine([action = std::move(action)] { return CallThenWaitAFrame(action); });
}

Observable<Unit> SetActiveAsObservable(SceneObject& object, bool active) {
    Log::Info("SetActiveAsObservable");
    // The object is switched when the routine runs, whereas the log line above is written when the
    // stream is made.
    return ToObservable([target = Ref(&object), active] { target->SetActive(active); });
}

Observable<Unit> DoValue(FloatReactiveProperty& property, float to, float time, float delay) {
    // The property is captured by reference because `=` alone would copy it and leave the caller's
    // unchanged.
    return Streams::FromRoutine(&property, [=, &property] { return AddOverTime(property, to, time, delay); });
}

Observable<Unit> DoValue(IntReactiveProperty& property, int to, float time, float delay) {
    return Streams::FromRoutine(&property,
                                [=, &property] { return CountOverTime(property, to, time, delay); });
}

Observable<bool> WaitTo(const BoolReactiveProperty& property, bool value) {
    return property.First([value](bool current) { return current == value; });
}

Observable<Unit> WaitTo(Flags properties, bool value) {
    return Streams::FromRoutine(
        [properties = std::move(properties), value] { return WaitForAll(properties, value); });
}

}  // namespace quoits::MyIEnumeratorExtensions

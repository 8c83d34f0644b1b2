#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/base/error.h"
#include "engine/math/math.h"
#include "engine/rx/routine.h"
#include "engine/rx/time.h"

namespace quoits {

struct BaseRxTimer {
    /// Seconds of game time that the segment ending at this value takes.
    float Duration = 0;
};

template <class T>
struct RxTimer : BaseRxTimer {
    T Value{};
};

/// A start value and the values that follow it.
template <class T>
struct RxTimerDescriptor {
    T StartValue{};
    std::vector<RxTimer<T>> Timers;

    RxTimer<T> StartOrDefault() const { return {{}, StartValue}; }
};

using RxTimerFloat = RxTimer<float>;
using RxTimerFloat2 = RxTimer<Vec2>;
using RxTimerInteger = RxTimer<int>;
using RxTimerFloatDescriptor = RxTimerDescriptor<float>;
using RxTimerFloat2Descriptor = RxTimerDescriptor<Vec2>;
using RxTimerIntegerDescriptor = RxTimerDescriptor<int>;

/// Plays a list of timed values by calling a function once a frame. An empty list raises an error.
namespace RxTimerExtensions {

/// The last progress of a segment may exceed 1 by a frame's share.
template <class M>
using Step =
    std::type_identity_t<std::function<void(const M& previous, const M& next, int index, float progress)>>;

/// The very first call announces the first segment, with a progress of 1.
template <std::derived_from<BaseRxTimer> M>
Routine IeStart(std::vector<M> list, M startTimer, Step<M> func) {
    func(startTimer, At(list, 0), 0, 1);
    for (int index = 0; index < SizeOf(list); ++index) {
        const M& previous = index == 0 ? startTimer : At(list, index - 1);
        const M& next = At(list, index);
        if (next.Duration <= 0) func(previous, next, index, 1);
        for (float time = 0; time < next.Duration;) {
            time += Time::Delta();
            func(previous, next, index, time / next.Duration);
            co_await EndOfFrame{};
        }
    }
}

template <std::derived_from<BaseRxTimer> M>
Observable<Unit> IoStart(std::vector<M> list, M startTimer, Step<M> func) {
    return Streams::FromRoutine([=] { return IeStart(list, startTimer, func); });
}

template <std::derived_from<BaseRxTimer> M>
Subscription StartRx(std::vector<M> list, M startTimer, Step<M> func) {
    return IoStart(std::move(list), std::move(startTimer), std::move(func)).Subscribe();
}

Subscription StartRx(const RxTimerFloatDescriptor& descriptor, Step<RxTimerFloat> func);

}  // namespace RxTimerExtensions

}  // namespace quoits

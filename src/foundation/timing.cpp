/*
 * Builds delays, repeats, tweens and downloads out of routines that wait on game time, and wraps
 * them as streams or handles so that callers can stop them. The component helpers start a private
 * routine and give its handle to the component. A download passes its reply through one function
 * that logs the outcome and then finishes or fails the observer.
 */
#include "foundation/timing.h"

#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/ports/network.h"
#include "engine/rx/streams.h"
#include "engine/rx/time.h"
#include "engine/scene/component.h"

namespace quoits {
namespace {

Routine ExecuteAfterTime(Action theDelegate, float time) {
    return VarnExtensions::IETimer(time, std::move(theDelegate));
}

Routine ExecuteRepeatingTime(Action theDelegate, float time) {
    // Has no end of its own, so it runs until its handle is disposed. The wait comes first in each
    // round.
    for (;;) {
        co_await Seconds{time};
        Guard(theDelegate);
    }
}

void Deliver(const std::string& url, const HttpResponse& response, const Observer<std::string>& observer) {
    // A reply that arrives after the subscriber has gone is dropped before anything is logged.
    if (observer.IsClosed()) return;
    if (response.Succeeded()) {
        Log::Info("load success from :{}", url);
        observer.Finish(response.body);
    } else {
        Log::Error("cannot read from :{}", url);
        observer.OnError(std::make_exception_ptr(Error(response.error)));
    }
}

}  // namespace

namespace VarnExtensions {

Subscription Timer(float timer, Action action) {
    return Timer(timer).Subscribe(std::move(action));
}

Observable<std::int64_t> Timer(float seconds) {
    return Streams::Timer(seconds);
}

Routine IETimer(float timer, Action action) {
    co_await Seconds{timer};
    action();
}

Subscription Start(std::function<Routine()> make) {
    return Streams::FromRoutine(std::move(make)).Subscribe();
}

Routine DoNothing() {
    co_return;
}

Routine TimeTweenEnumerator(float time, float delay, std::function<void(float)> onChange,
                            bool invokeZeroOnStart) {
    // Exactly one of the two tests reports the 0. Without `invokeZeroOnStart`, whatever `onChange`
    // drives keeps its old state through the delay.
    if (invokeZeroOnStart) onChange(0);
    if (delay > 0) co_await Seconds{delay};
    if (!invokeZeroOnStart) onChange(0);
    co_await NextFrame{};
    // For a `time` of 1 and frames of 0.4 seconds this reports 0.4, 0.8 and 1.2, and the call
    // after the loop then settles on 1.
    for (float elapsed = 0; !Time::Reached(elapsed, time);) {
        elapsed += Time::Delta();
        onChange(elapsed / time);
        co_await NextFrame{};
    }
    onChange(1);
}

Observable<Unit> TimeTweenObservable(float time, float delay, std::function<void(float)> onChange,
                                     bool invokeZeroOnStart) {
    return Streams::FromRoutine([=, onChange = std::move(onChange)] {
        // `onChange` is copied here, not moved, so the lambda can make a further routine when it
        // is called again.
        return TimeTweenEnumerator(time, delay, onChange, invokeZeroOnStart);
    });
}

Observable<std::string> GetWWW(std::string url) {
    return Observable<std::string>([url = std::move(url)](const Observer<std::string>& observer) {
        // Holds the address and the observer by value, because the reply may come after the
        // subscribing call has returned.
        Use<Network>().Get(url, [url, observer](const HttpResponse& response) {
            Guard([&] { Deliver(url, response, observer); });
        });
    });
}

}  // namespace VarnExtensions

Routine RoutineUtilities::WaitForRealTime(float delay) {
    co_await RealSeconds{delay};
}

Subscription BehaviourExtensions::Invoke(Component& me, Action theDelegate, float time) {
    return me.OwnUntilDisabled(StartRoutine(ExecuteAfterTime(std::move(theDelegate), time)));
}

Subscription BehaviourExtensions::InvokeRepeating(Component& me, Action theDelegate, float time) {
    return me.OwnUntilDisabled(StartRoutine(ExecuteRepeatingTime(std::move(theDelegate), time)));
}

Routine ExampleCode::Tween() const {
    co_await NextFrame{};
}

}  // namespace quoits

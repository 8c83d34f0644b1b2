#include "engine/rx/streams.h"

#include <algorithm>

#include "engine/base/activity.h"
#include "engine/rx/scheduler.h"
#include "engine/rx/time.h"

namespace quoits::Streams {

using Scheduler::Pass;

Observable<std::int64_t> Timer(double seconds) {
    return Interval(seconds).First();
}

Observable<std::int64_t> Interval(double seconds) {
    return Observable<std::int64_t>([seconds](const Observer<std::int64_t>& observer) {
        auto step = [observer, seconds, start = Time::Frame(), due = Time::Now() + seconds,
                     count = std::int64_t{0}](Pass pass) mutable {
            if (pass != Pass::Frame || Time::Frame() == start || !Time::Reached(Time::Now(), due)) return;
            due = std::max(due + seconds, Time::Now());
            // What runs in every frame is most often waiting for something.
            if (seconds > 0) Activity::Note();
            observer.OnNext(count++);
        };
        Scheduler::Add(observer.Handle(), step);
    });
}

Observable<std::int64_t> EveryFrame() {
    return Interval(0);
}

Observable<std::int64_t> EveryTick() {
    return Observable<std::int64_t>([](const Observer<std::int64_t>& observer) {
        Scheduler::Add(observer.Handle(), [observer, count = std::int64_t{0}](Pass pass) mutable {
            if (pass == Pass::Tick) observer.OnNext(count++);
        });
    });
}

Observable<Unit> WhenAll(std::vector<Observable<Unit>> streams) {
    if (streams.empty()) return Return();
    return Observable<Unit>([streams = std::move(streams)](const Observer<Unit>& out) {
        const auto running = std::make_shared<std::size_t>(streams.size());
        const Action onCompleted = [out, running] {
            if (--*running == 0) out.Finish({});
        };
        for (const Observable<Unit>& stream : streams) {
            stream.Feed(
                out, [](Unit) {}, onCompleted);
        }
    });
}

}  // namespace quoits::Streams

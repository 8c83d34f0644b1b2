/*
 * Runs paths of straight segments in two ways. `RxTweenPath` places the target itself in each
 * frame, with a curve or an ease, and shares each segment's data so that it lives as long as the
 * routine. `TweenPath` builds an engine tween for each segment and waits for its completion. Both
 * start a segment only after the one before has ended, since start point and duration come from
 * where the target is by then.
 */
#include "foundation/tween_path.h"

#include <cmath>
#include <utility>

#include "engine/base/error.h"
#include "engine/rx/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "foundation/transform_extensions.h"

namespace quoits {
namespace {

using SharedSegment = std::shared_ptr<const RxTweenEnumeratorData>;

/// By the numbers of `EaseEnum`. The spring, which `Ease` lacks, is the second `Linear`.
constexpr Ease kEases[] = {
    Ease::InQuad,     Ease::OutQuad,     Ease::InOutQuad,  Ease::InCubic, Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,    Ease::OutQuart,    Ease::InOutQuart, Ease::InQuint, Ease::OutQuint,  Ease::InOutQuint,
    Ease::InSine,     Ease::OutSine,     Ease::InOutSine,  Ease::InExpo,  Ease::OutExpo,   Ease::InOutExpo,
    Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,  Ease::Linear,  Ease::Linear,    Ease::InBounce,
    Ease::OutBounce,  Ease::InOutBounce, Ease::InBack,     Ease::OutBack, Ease::InOutBack, Ease::InElastic,
    Ease::OutElastic, Ease::InOutElastic};

// Gives 0 at 0 and 1 at 1, but passes 1 on the way: at 0.5 it is already about 1.05. `t` must not
// exceed 1, because the power of a negative base would not be a number.
float Spring(float t) {
    const float wobble = std::sin(t * kPi * (0.2F + 2.5F * t * t * t)) * std::pow(1 - t, 2.2F);
    return (wobble + t) * (1 + 1.2F * (1 - t));
}

Space SpaceOf(bool isLocal) {
    return isLocal ? Space::Local : Space::World;
}

float TravelTime(Vec2 from, Vec2 to, float speed) {
    // Written as a negation so that a speed that is not a number is refused along with 0 and
    // negative ones. At a speed of 4, a distance of 10 takes 2.5 seconds.
    if (!(speed > 0)) throw ArgumentOutOfRangeError("Speed");
    return glm::distance(from, to) / speed;
}

float Progress(const RxTweenEnumeratorData& segment, float time) {
    if (!segment.UseCurve) return Eased(segment.Ease, time);
    if (segment.Curve.IsEmpty()) throw ArgumentError("a path segment is to use a curve, and has none");
    return segment.Curve.Evaluate(time);
}

// Takes the pointer by value, so the segment stays alive while the routine is suspended. `To`, the
// ease and the callbacks are read afresh in each frame; the start and the duration are fixed once
// the delay is over.
Routine RunSegment(Transform& target, SharedSegment segment) {
    const auto place = [&](Vec2 position) {
        SetPositionIn(SpaceOf(segment->IsLocal), target, {position, 0});
    };
    place(segment->From);
    if (segment->DelayBefore > 0) co_await Seconds{segment->DelayBefore};

    // Read after the delay, as other code may have moved the target during the wait.
    const Vec2 start = PositionIn(SpaceOf(segment->IsLocal), target);
    const float duration =
        segment->UseSpeed ? TravelTime(start, segment->To, segment->Speed) : segment->Duration;
    // Time is added after the wait for the next frame, so the first placement has a progress of 0.
    // A duration of 0 skips the loop and goes straight to `To`.
    for (float elapsed = 0; duration > 0 && !Time::Reached(elapsed, duration); elapsed += Time::Delta()) {
        place(Lerp(start, segment->To, Progress(*segment, elapsed / duration)));
        if (segment->OnUpdate) segment->OnUpdate();
        co_await NextFrame{};
    }
    place(segment->To);
    if (segment->OnUpdate) segment->OnUpdate();
    // The `OnUpdate` just above may have destroyed the target, hence the second look before
    // `OnFinish`.
    if (segment->OnFinish && target.IsAlive()) segment->OnFinish();
}

Tween StartSegment(Transform& target, const TweenEnumeratorData& segment) {
    const float duration =
        TravelTime(PositionIn(SpaceOf(segment.IsLocal), target), segment.To, segment.Speed);
    const auto move = segment.IsLocal ? Tweens::LocalMove : Tweens::Move;
    return move(target, segment.To, duration)
        .SetEase(segment.Ease)
        .SetDelay(segment.DelayBefore)
        .OnUpdate(segment.OnUpdate);
}

}  // namespace

float Eased(EaseEnum ease, float time) {
    // The spring is caught before the table is read, so its entry there only keeps the later
    // numbers in step.
    return ease == EaseEnum::Spring ? Spring(Clamp01(time)) : Eased(At(kEases, static_cast<int>(ease)), time);
}

namespace VarnExtensions {

Routine RxTweenPath(std::vector<RxTweenEnumeratorData> segments) {
    std::vector<SharedSegment> shared;
    shared.reserve(segments.size());
    for (RxTweenEnumeratorData& segment : segments) {
        shared.push_back(std::make_shared<RxTweenEnumeratorData>(std::move(segment)));
    }
    return RxTweenPath(std::move(shared));
}

Routine RxTweenPath(std::vector<SharedSegment> segments) {
    for (const SharedSegment& segment : segments) {
        // Checked when its turn comes: the segments before a missing one have already run.
        if (!segment) throw ArgumentError("a path has a missing segment");
        Routine run = RunSegment(*segment->Target, segment);
        co_await run;
    }
}

Routine TweenPath(Transform& target, std::vector<TweenEnumeratorData> segments) {
    for (const TweenEnumeratorData& segment : segments) {
        // The tween is made inside the loop, so its duration is measured from where the previous
        // segment left the target.
        const Observable<Unit> arrival = StartSegment(target, segment).Completion();
        co_await arrival;
        if (segment.DelayAfter > 0) co_await Seconds{segment.DelayAfter};
        // Comes after `DelayAfter`, not on arrival.
        if (segment.OnFinish) segment.OnFinish();
    }
}

}  // namespace VarnExtensions
}  // namespace quoits

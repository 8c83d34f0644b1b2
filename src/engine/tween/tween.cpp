/*
 * Keeps the started tweens in one list and advances them on each `Step`. The list owns their
 * states, while handles hold weak pointers, so a call on a tween that is gone does nothing. A step
 * adds the frame's time, waits out the delay, writes the eased value, reports the update and ends
 * the tween if its loops are played. Ending sets a flag and tells the watchers; the state is
 * erased only after the whole walk, so callbacks may start and kill tweens during it.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/base/activity.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/static.h"
#include "engine/rx/subject.h"
#include "engine/rx/time.h"

namespace quoits {

struct detail::TweenState {
    Ref<const Referent> target;
    float duration = 0;
    // Gives the writer that fills `write`. It runs at the first write after the delay, which is
    // when the start value is read.
    std::function<TweenWriter()> begin;

    float delay = 0;
    Ease ease = Ease::OutQuad;
    std::optional<AnimationCurve> curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool snapping = false;

    Subject<Unit> updated;
    std::vector<Observer<Unit>> watchers;

    TweenWriter write;
    // Includes the delay, so the time played is `elapsed - delay`.
    double elapsed = 0;
    bool ended = false;

    // False as soon as the target is destroyed, even before `Advance` has marked the tween as
    // ended.
    bool IsActive() const { return !ended && target; }
};

namespace {

using detail::TweenState;

/// In the order they were started, so the newest of two on one value wins. Only `Step` takes any out.
Static<std::vector<std::shared_ptr<TweenState>>> tweens;

/// Visits the tweens that were there at the start; `visit` may start more.
template <class Visit>
void ForEachTween(const Visit& visit) {
    // Goes by index up to a fixed count because `visit` may append, which can move the vector's
    // storage and would break iterators. The states are allocated apart, so the reference passed
    // on stays valid.
    for (std::size_t i = 0, count = tweens->size(); i < count; ++i) visit(*(*tweens)[i]);
}

enum class Ending { Completed, Killed };

// The flag is set before any watcher runs, so a callback already finds the tween inactive. The
// exchange empties the list, so ending a tween twice tells nobody twice.
void End(TweenState& tween, Ending ending) {
    tween.ended = true;
    for (const Observer<Unit>& watcher : std::exchange(tween.watchers, {})) {
        // Asked for each watcher, as an earlier one may have destroyed the target. The rest then
        // get the completion without a value.
        if (ending == Ending::Completed && tween.target) Guard([&] { watcher.OnNext({}); });
        Guard([&] { watcher.OnCompleted(); });
    }
}

bool IsOver(const TweenState& tween, double played) {
    // Tested before the endless case, so even an endless tween of no duration ends at its first
    // write, and `LoopTime` never divides by zero.
    if (tween.duration <= 0) return true;
    return tween.loops != Tween::kEndless && Time::Reached(played, double{tween.duration} * tween.loops);
}

/// Where in its loop a tween is after `played` seconds, from 0 to 1.
float LoopTime(const TweenState& tween, double played) {
    const bool thereAndBack = tween.loopType == LoopType::ThereAndBack;
    // The end needs its own answer, as the remainder below would be 0 at the end of a `Restart`
    // loop. There and back, 2 loops end at 0 and 3 loops at 1.
    if (IsOver(tween, played)) return thereAndBack && tween.loops % 2 == 0 ? 0 : 1;
    // With a duration of 2 there and back, 3 seconds played give 1.5, which folds back to 0.5.
    const double time = std::fmod(played / tween.duration, thereAndBack ? 2 : 1);
    return static_cast<float>(time > 1 ? 2 - time : time);
}

void Write(TweenState& tween, float loopTime) {
    if (!tween.write) tween.write = tween.begin();
    tween.write(tween.curve ? tween.curve->Evaluate(loopTime) : Eased(tween.ease, loopTime), tween.snapping);
}

void Advance(TweenState& tween) {
    if (!tween.IsActive()) return End(tween, Ending::Killed);
    tween.elapsed += tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (!Time::Reached(tween.elapsed, tween.delay)) return;

    // Time beyond the delay is kept: a delay of 0.1 reached at 0.12 counts as 0.02 played.
    const double played = std::max(tween.elapsed - tween.delay, 0.0);
    // A failed write ends the tween as killed, so it is not tried again next frame.
    if (!Guard([&] { Write(tween, LoopTime(tween, played)); })) return End(tween, Ending::Killed);
    // Activity is asked anew after each call out, since the setter or an update callback may kill
    // the tween or destroy its target. The last update comes before the completion.
    if (tween.IsActive()) tween.updated.OnNext({});
    if (tween.IsActive() && IsOver(tween, played)) End(tween, Ending::Completed);
}

template <class Change>
Tween Changed(const std::weak_ptr<TweenState>& state, const Change& change) {
    if (const auto tween = state.lock()) change(*tween);
    return Tween(state);
}

}  // namespace

Tween Tween::SetDelay(float seconds) const {
    // Written so that a NaN becomes 0, as a negative delay does.
    return Changed(_state, [seconds](TweenState& tween) { tween.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetEase(Ease ease) const {
    return Changed(_state, [ease](TweenState& tween) {
        tween.ease = ease;
        // `Write` prefers a curve, so one set earlier would hide the new ease.
        tween.curve.reset();
    });
}

Tween Tween::SetEase(AnimationCurve curve) const {
    return Changed(_state, [&curve](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // Checked before the state is looked up, so a bad count throws even on an ended tween.
    if (count < 1 && count != kEndless) throw ArgumentOutOfRangeError("count");
    return Changed(_state, [count, type](TweenState& tween) {
        tween.loops = count;
        tween.loopType = type;
    });
}

Tween Tween::SetUnscaledTime(bool unscaled) const {
    return Changed(_state, [unscaled](TweenState& tween) { tween.unscaled = unscaled; });
}

Tween Tween::SetSnapping(bool snapping) const {
    return Changed(_state, [snapping](TweenState& tween) { tween.snapping = snapping; });
}

Tween Tween::OnUpdate(Action callback) const {
    return Changed(_state, [&callback](TweenState& tween) {
        if (!callback) return;
        // The callback is stored inside the state it refers to, so a plain reference is enough; a
        // shared pointer here would make the state own itself and never be freed.
        tween.updated.Subscribe([&tween, callback = std::move(callback)] {
            if (tween.IsActive()) Guard(callback);
        });
    });
}

Tween Tween::OnComplete(Action callback) const {
    if (callback) Completion().Subscribe(std::move(callback));
    return *this;
}

Observable<Unit> Tween::Completion() const {
    // The state is looked up on subscribing, not when `Completion` is called, so a late subscriber
    // to an ended tween completes at once without a value.
    return Observable<Unit>([state = _state](const Observer<Unit>& watcher) {
        const auto tween = state.lock();
        if (tween && tween->IsActive()) {
            tween->watchers.push_back(watcher);
        } else {
            watcher.OnCompleted();
        }
    });
}

bool Tween::IsActive() const {
    const auto tween = _state.lock();
    return tween && tween->IsActive();
}

void Tween::Kill() const {
    if (const auto tween = _state.lock()) End(*tween, Ending::Killed);
}

Tween detail::StartTween(Ref<const Referent> target, float duration, std::function<TweenWriter()> begin) {
    // Turns away NaN and infinity only; 0 and negative durations pass and end at the first write.
    if (!std::isfinite(duration)) throw ArgumentOutOfRangeError("duration");
    const auto tween = std::make_shared<TweenState>();
    tween->target = target;
    tween->duration = duration;
    tween->begin = std::move(begin);
    tweens->push_back(tween);
    return Tween(tween);
}

namespace Tweens {

void Kill(const Referent& target) {
    ForEachTween([&target](TweenState& tween) {
        if (tween.target.Get() == &target) End(tween, Ending::Killed);
    });
}

bool IsTweening(const Referent& target) {
    return std::ranges::any_of(*tweens, [&target](const auto& tween) {
        return tween->IsActive() && tween->target.Get() == &target;
    });
}

bool IsAnyRunning() {
    return !tweens->empty();
}

void Step() {
    if (!tweens->empty()) Activity::Note();
    ForEachTween(Advance);
    // A tween whose target is destroyed after its turn in the walk has no flag yet; it stays until
    // the next step ends it.
    std::erase_if(*tweens, [](const auto& tween) { return tween->ended; });
}

}  // namespace Tweens
}  // namespace quoits

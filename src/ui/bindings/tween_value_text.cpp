/*
 * Turns request events into a number that is set, counted or slid on an object's labels. A request
 * with the counter's key first ends a running count in steps; then its action picks the way to the
 * new number. Each way writes `_displayScoreProperty`, whose subscription formats the number and
 * puts it on the labels. `_trueScore` holds the goal apart from what is shown.
 */
#include "ui/bindings/tween_value_text.h"

#include <algorithm>
#include <cstdint>

#include "core/audio_manager.h"
#include "engine/reflect/describe.h"
#include "engine/rx/streams.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "ui/outputs.h"

namespace quoits {
namespace {

constexpr float kMillisecondsPerSecond = 1000;

/// A distance as `fullSteps` equal steps and a last one for what is left over, which may be nothing.
struct Steps {
    std::int64_t size;
    std::int64_t fullSteps;
    std::int64_t last;

    // Both divisors are kept at 1 or more. A distance of 100 with 30 steps wanted gives size 3, 33
    // full steps and a last one of 1; a distance of 5 gives size 1, 5 full steps and a last one of
    // 0. `size` must stay declared first, as the other two are worked out from it.
    Steps(std::int64_t distance, int wanted)
        : size(std::max<std::int64_t>(distance / std::max(wanted, 1), 1)),
          fullSteps(distance / size),
          last(distance % size) {}
};

}  // namespace

QUOITS_TYPE(TweenValueTextUpdate, void, Key, Action, Value, Duration);
QUOITS_TYPE(TweenValueText, OnEventComponentBase, Key, DisplayFormat, ToStringFormat, IntervalTime,
            MaxTimeTween, ScoreSound, ScoreSoundTime)
    .Operation<&TweenValueText::TestAdd>("TestAdd")
    .Operation<&TweenValueText::TestTweenTo>("TestTweenTo")
    .Operation<&TweenValueText::TestSetValue>("TestSetValue");

bool TweenValueText::Check() {
    EventName = "TweenValueTextUpdate";
    return OnEventComponentBase::Check();
}

void TweenValueText::OnActivated() {
    if (!TextOutputs::AnyOn(*this)) LogMissingLabel(*this);
    if (Key.empty()) LogError("Key must set");
    Own(_displayScoreProperty.Subscribe([this](int shown) {
        TextOutputs::SetText(*this, FormatText(DisplayFormat, {FormatNumber(shown, ToStringFormat)}));
    }));
}

void TweenValueText::Handler(const Value& message) {
    if (const auto* request = message.As<TweenValueTextUpdate>()) return Handler(*request);
    LogError("Event is invalid{}", message.GetType().name);
}

void TweenValueText::Handler(const TweenValueTextUpdate& request) {
    if (request.Key != Key) return;
    // Done for every action, since two counts at once would both move the number.
    _scoreTweenDisposable.Dispose();
    switch (request.Action) {
        case TextChangeAction::Set:
            _trueScore = request.Value;
            return _displayScoreProperty.Set(request.Value);
        // Adds to the goal, not to the number shown: adding 50 while the labels pass 40 on the way
        // to 100 heads for 150.
        case TextChangeAction::Add: return CountTo(_trueScore + request.Value, MaxTimeTween, Report::Change);
        case TextChangeAction::TweenTo: return CountTo(request.Value, request.Duration, Report::Distance);
        case TextChangeAction::SmoothTweenTo: return SlideTo(request.Value, request.Duration);
        case TextChangeAction::Stop: return _soundDisposable.Dispose();
    }
    throw ArgumentOutOfRangeError("Action");
}

void TweenValueText::CountTo(int target, float seconds, Report report) {
    _trueScore = target;
    // In 64 bits, because two ints can lie further apart than an int can hold.
    const std::int64_t difference = std::int64_t{target} - Shown();
    const int direction = difference < 0 ? -1 : 1;
    const auto interval = static_cast<float>(std::max(IntervalTime, 0));
    // With 0.5 seconds and 10 ms between steps, 0.5 * 100 = 50 steps are wanted. The real number
    // can differ, as step sizes are whole: a distance of 120 gives 60 steps of 2 and a last one of
    // 0.
    const Steps steps(std::abs(difference),
                      interval > 0 ? CeilToInt(seconds * (kMillisecondsPerSecond / interval)) : 1);

    const auto takeStep = [this, steps, direction, report](std::int64_t tick) {
        const bool isLast = tick == steps.fullSteps;
        // Ends the count before `OnChanged` runs, so that a new count started from there is not
        // the one disposed of.
        if (isLast) _scoreTweenDisposable.Dispose();
        const auto amount = static_cast<int>(isLast ? steps.last : steps.size);
        // Called before the number moves, so `Shown()` still gives the old one here; `SlideTo`
        // calls it after the move. The last step is reported even when its amount is 0.
        if (OnChanged) OnChanged(report == Report::Change ? direction * amount : amount);
        _displayScoreProperty.Set(Shown() + direction * amount);
    };
    const float secondsPerStep = interval / kMillisecondsPerSecond;
    _scoreTweenDisposable = Own(Streams::Interval(secondsPerStep).Subscribe(takeStep));
    PaceSound(secondsPerStep * static_cast<float>(steps.fullSteps + 1));
}

void TweenValueText::PaceSound(float seconds) {
    if (!ScoreSound || ScoreSoundTime <= 0 || seconds <= 0) return;
    // Rounded up: 0.6 seconds with a sound every 0.25 gives 3 plays. `Do` stands before `First`,
    // so the tick that ends the stream is heard too.
    const int plays = CeilToInt(seconds / ScoreSoundTime);
    _soundDisposable = Own(Streams::Interval(ScoreSoundTime)
                               .Do([this] { RxAudioManager::Play(ScoreSound, 1); })
                               .First([plays](std::int64_t tick) { return tick + 1 >= plays; })
                               .Subscribe());
}

void TweenValueText::SlideTo(int target, float seconds) {
    _trueScore = target;
    const auto show = [this](int next) {
        // Taken before the property is overwritten. A fall from 10 to 7 reports 3, a rise from 7
        // to 10 reports -3, so the reports of a whole slide add up to its start minus its end.
        const int drop = Shown() - next;
        _displayScoreProperty.Set(next);
        if (OnChanged) OnChanged(drop);
    };
    Tweens::To(
        *this, [this] { return Shown(); }, show, target, seconds);
}

void TweenValueText::PublishTest(TextChangeAction action, int value) {
    // `Duration` stays 0, so `TestTweenTo` wants 0 steps, which `Steps` raises to 1: the number
    // gets there in one full step.
    Publish(TweenValueTextUpdate{.Key = "Score", .Action = action, .Value = value});
}

}  // namespace quoits

#pragma once

#include <functional>
#include <string>

#include "engine/ports/audio.h"
#include "engine/rx/reactive_property.h"
#include "ui/bindings/event_component.h"

namespace quoits {

/// - `Set` shows the value at once.
/// - `Add` counts by the value in steps, in about the counter's `MaxTimeTween`.
/// - `TweenTo` counts to the value in steps, in about `Duration`.
/// - `SmoothTweenTo` slides to the value in `Duration`. No later request ends that; `Tweens::Kill` with the
///   counter as its target does.
/// - `Stop` silences the latest count. Like every request, it ends a count in steps where it stands.
BOOST_DEFINE_ENUM_CLASS(TextChangeAction, Set, Add, TweenTo, SmoothTweenTo, Stop)

struct TweenValueTextUpdate {
    std::string Key;
    TextChangeAction Action = TextChangeAction::Set;
    int Value = 0;
    /// Seconds.
    float Duration = 0;
};

/// A number that counts, in game time, on the labels and the bitmap-font text of its object.
class TweenValueText : public OnEventComponentBase {
public:
    /// Requests with another key are ignored.
    std::string Key = "Score";
    std::string DisplayFormat = "{0}";
    std::string ToStringFormat = "D4";
    /// Milliseconds between steps, of which a frame has one at most. With 0 a count is one step.
    int IntervalTime = 10;
    /// Seconds.
    float MaxTimeTween = 0.3F;
    /// Optional: played every `ScoreSoundTime` seconds of a count in steps.
    AudioClip ScoreSound;
    float ScoreSoundTime = 0.2F;
    /// Optional: hears of each step. It gets the change for `Add`, the distance for `TweenTo`, and the drop
    /// for `SmoothTweenTo`.
    std::function<void(int)> OnChanged;

    int Shown() const { return _displayScoreProperty.Value(); }

    bool Check() override;
    void Handler(const Value& message) override;
    void Handler(const TweenValueTextUpdate& request);

    // Editing aids: they publish a request for the key "Score".
    void TestAdd(int value) const { PublishTest(TextChangeAction::Add, value); }
    void TestTweenTo(int value) const { PublishTest(TextChangeAction::TweenTo, value); }
    void TestSetValue(int value) const { PublishTest(TextChangeAction::Set, value); }

protected:
    void OnActivated() override;

private:
    enum class Report { Change, Distance };

    static void PublishTest(TextChangeAction action, int value);

    void CountTo(int target, float seconds, Report report);
    void PaceSound(float seconds);
    void SlideTo(int target, float seconds);

    IntReactiveProperty _displayScoreProperty;
    /// Where the number is heading.
    int _trueScore = 0;
    Subscription _scoreTweenDisposable;
    Subscription _soundDisposable;
};

}  // namespace quoits

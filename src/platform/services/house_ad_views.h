#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/rx/subject.h"
#include "engine/scene/transform.h"

// What the house ads look like is in the templates under assets/templates/house_ads/.

namespace quoits {

class BaseLabel;
class Image;

struct HouseAdTip {
    Sprite picture;
    std::string title;
    std::string text;
};

/// Shows one of its tips.
class HouseAdView : public Component {
public:
    std::vector<HouseAdTip> tips;
    Ref<Image> picture;
    Ref<BaseLabel> title;
    Ref<BaseLabel> text;

protected:
    /// Counts round the list.
    void ShowTip(int number) const;
};

class HouseAdBanner final : public HouseAdView {
public:
    Ref<RectTransform> strip;
    /// Of game time.
    float secondsPerTip = 60;

    /// Also good on the template.
    float HeightInPixels() const;

private:
    void OnWake() override;
};

/// A full-screen ad. It runs on top of a paused game, so it does without frames and game time.
class HouseAdCard final : public HouseAdView {
public:
    /// Shown while a reward is still to be earned.
    Ref<SceneObject> waiting;
    Ref<Image> progress;
    Ref<BaseLabel> countdown;
    /// Takes the whole seconds that are left.
    std::string countdownFormat = "{0}";
    /// Shown once it is earned.
    Ref<SceneObject> earned;
    /// Shown when there is no reward.
    Ref<SceneObject> plain;
    float secondsToEarn = 5;

    /// With `onEarned` it counts down to a reward, for as long as the window is not minimised.
    void Open(int tipNumber, Action onEarned);
    void Close() const { _closes.OnNext({}); }
    Observable<Unit> OnClose() const { return _closes; }

private:
    void CountDown();

    Subject<Unit> _closes;
    Action _onEarned;
    Subscription _ticks;
    double _watched = 0;
    double _lastTick = 0;
};

}  // namespace quoits

#pragma once

#include <vector>

#include "core/scene_loader.h"
#include "engine/rx/reactive_property.h"

namespace quoits {

class BaseProgressBindingAction;
class Image;

/// Starts the game. While its bar fills it loads the kernel and then the game scene; when that is up, it
/// shows the first screen and unloads its own scene.
class IntroSceneLoader final : public SceneLoader {
public:
    /// From 0 to 1.
    FloatReactiveProperty progress;
    /// Seconds of game time that the bar takes, not counting the kernel's load.
    float loadingTime = 1;
    /// These two have no effect.
    float delayAfter = 0;
    Ref<Image> interstitial;
    /// Switched on as the bar starts.
    std::vector<Ref<SceneObject>> onStartActives;
    Ref<BaseProgressBindingAction> fillBinding;
    /// Loads at once, and leaves the bar empty.
    bool notWaiting = false;

    Routine ProgressIntro(float time);
    /// Ends when an interstitial is ready, or has been waited for long enough.
    Routine WaitForAds();
    /// Offers an interstitial, and leaves the intro once no ad is showing.
    void startAds();

private:
    /// The kernel is loaded in its turn, not on waking.
    void OnWake() override {}
    void OnFirstFrame() override;

    /// Ends as soon as the bar is past `mark`, or its time is used up.
    Routine FillPast(float mark, float time);
    void OpenPlayScreen() const;
    void OpenMenuScreen();

    float _elapsed = 0;
};

}  // namespace quoits

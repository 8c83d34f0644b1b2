#pragma once

#include <vector>

#include "core/view.h"

namespace quoits {

class BaseIndexBindingAction;
class BaseRxAnimator;

/// What the shell shows while it makes a screen or a popup: an indicator that counts from 0 up to its number
/// of steps, rests at 0 for two ticks, and counts again.
class ScreenLoading final : public ResettableView {
public:
    std::vector<Ref<BaseRxAnimator>> Animators;
    std::vector<Ref<BaseIndexBindingAction>> StepBindings;
    /// These two have no effect: the shell decides how long the screen stands.
    float DelayBeforeLoadScene = 0.25F;
    float DelayAfterSceneLoaded = 0.25F;
    /// Seconds of game time for each tick.
    float LoadingInterval = 0.25F;

    /// Shows the screen.
    void ResetState() override { SetActive(true); }

private:
    void OnEnable() override;
    void Tick();
    void ShowStep(int step);

    int _step = 0;
    bool _resting = false;
};

}  // namespace quoits

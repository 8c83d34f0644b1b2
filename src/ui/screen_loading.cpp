/*
 * Runs the loading indicator: enabling restarts it at step 0 and starts the animators and an
 * interval, whose ticks move the step that the bindings show until the screen is disabled.
 */
#include "ui/screen_loading.h"

#include <utility>

#include "animation/base_rx_animator.h"
#include "engine/reflect/describe.h"
#include "engine/rx/streams.h"
#include "ui/bindings/binding_action.h"

namespace quoits {

QUOITS_TYPE(ScreenLoading, ResettableView, Animators, StepBindings, DelayBeforeLoadScene,
            DelayAfterSceneLoaded, LoadingInterval);

void ScreenLoading::OnEnable() {
    _resting = false;
    ShowStep(0);
    for (const Ref<BaseRxAnimator>& animator : Animators) animator->Animator_In();
    OwnUntilDisabled(Streams::Interval(LoadingInterval).Subscribe([this] { Tick(); }));
}

void ScreenLoading::Tick() {
    // With three bindings the steps run 0, 1, 2, 3, 0; this skipped tick holds that last 0 once
    // more.
    if (std::exchange(_resting, false)) return;
    ShowStep((_step + 1) % (SizeOf(StepBindings) + 1));
    _resting = _step == 0;
}

void ScreenLoading::ShowStep(int step) {
    _step = step;
    VarnExtensions::OnChangedAll(StepBindings, step);
}

}  // namespace quoits

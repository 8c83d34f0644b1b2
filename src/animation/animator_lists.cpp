/*
 * Collects animators from a list and an optional parent, then either resets them together or runs
 * a routine that hides them and brings them in one by one.
 */
#include "animation/animator_lists.h"

#include "engine/reflect/describe.h"
#include "engine/scene/transform.h"
#include "foundation/hierarchy.h"

namespace quoits {

QUOITS_TYPE(ListActionScriptInvoker, BaseActionScript, InitAnimator, AddedAnimatorParent, Delay, Gap);

void ListActionScriptInvoker::StartAction() {
    StartRoutine(IEStartAction());
}

void ListActionScriptInvoker::Prepare() {
    RxAnimatorControllerExtension::Reset(Animators());
}

Routine ListActionScriptInvoker::IEStartAction() {
    // Collected once, before the first wait, so later changes to the lists do not affect a running
    // routine. Three animators start one, two and three frames after the hiding.
    const std::vector<Ref<BaseRxAnimator>> animators = Animators();
    for (const Ref<BaseRxAnimator>& animator : animators) animator->SetActive(false);
    co_await NextFrame{};
    for (const Ref<BaseRxAnimator>& animator : animators) {
        animator->SetActive(true);
        animator->Animator_In();
        co_await NextFrame{};
    }
}

std::vector<Ref<BaseRxAnimator>> ListActionScriptInvoker::Animators() const {
    std::vector<Ref<BaseRxAnimator>> animators = InitAnimator;
    if (AddedAnimatorParent) {
        const auto added =
            VarnExtensions::GetComponentsInFirstBornChildren<BaseRxAnimator>(*AddedAnimatorParent, true);
        animators.insert(animators.end(), added.begin(), added.end());
    }
    return animators;
}

}  // namespace quoits

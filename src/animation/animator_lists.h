#pragma once

#include <algorithm>
#include <vector>

#include "animation/base_rx_animator.h"
#include "engine/rx/streams.h"

namespace quoits {

/// For any sequence of references to animators.
namespace RxAnimatorControllerExtension {

namespace detail {

using AnimatorStream = Observable<Unit> (BaseRxAnimator::*)();

template <class List>
Observable<Unit> WhenAll(const List& list, AnimatorStream stream) {
    std::vector<Observable<Unit>> streams;
    streams.reserve(list.size());
    for (const auto& animator : list) streams.push_back(std::invoke(stream, *animator));
    return Streams::WhenAll(std::move(streams));
}

}  // namespace detail

template <class List>
void Reset(const List& list, bool setActive = false) {
    for (const auto& animator : list) animator->ResetAnimation(setActive);
}

template <class List>
void SetAtAnimationIn(const List& list, bool setActive = false) {
    for (const auto& animator : list) animator->SetAtAnimationIn(setActive);
}

template <class List>
void MoveIn(const List& list) {
    for (const auto& animator : list) animator->IO_AnimatorIn().Subscribe();
}

template <class List>
void MoveOut(const List& list) {
    for (const auto& animator : list) animator->IO_AnimatorOut().Subscribe();
}

/// Running routines go on.
template <class List>
void Enable(const List& list, bool enable) {
    for (const auto& animator : list) animator->SetEnabled(enable);
}

template <class List>
bool IsAnimating(const List& list) {
    return std::ranges::any_of(list, [](const auto& animator) { return animator->IsAnimating(); });
}

/// Like the animators' own streams, these four pose the animators at the call and play them on subscription.
/// They give one value when the last has ended.
template <class List>
Observable<Unit> WhenAllMoveIn(const List& list) {
    return detail::WhenAll(list, &BaseRxAnimator::IO_AnimatorIn);
}

template <class List>
Observable<Unit> WhenAllMoveOut(const List& list) {
    return detail::WhenAll(list, &BaseRxAnimator::IO_AnimatorOut);
}

template <class List>
Observable<Unit> WhenAllResetThenMoveOut(const List& list, bool setActive = false) {
    Reset(list, setActive);
    return WhenAllMoveOut(list);
}

/// Every in and every out starts at the same moment; `DelayBeforeOut` is what keeps them apart.
template <class List>
Observable<Unit> WhenAllMoveInThenOut(const List& list) {
    return Streams::WhenAll({WhenAllMoveIn(list), WhenAllMoveOut(list)});
}

}  // namespace RxAnimatorControllerExtension

/// Hides a list of animators and then moves them in, one each frame.
class ListActionScriptInvoker : public BaseActionScript {
public:
    std::vector<Ref<BaseRxAnimator>> InitAnimator;
    /// While it is switched on, the animators of its children follow those of `InitAnimator`.
    Ref<Transform> AddedAnimatorParent;
    /// Both waits are one frame, whatever these say.
    float Delay = 0;
    float Gap = 0;

    void StartAction() override;
    void Prepare() override;
    Routine IEStartAction();

private:
    std::vector<Ref<BaseRxAnimator>> Animators() const;
};

}  // namespace quoits

/*
 * Steps a rectangle's size or an image's fill by the time of each frame. The resize animator runs
 * in and out through one routine, `Resize`, which is given a `Leg` of delays, start size and
 * duration, and it reports its state through `BeginMoving` and `EndMoving`. The fill animator
 * writes its image through `ShowProgress`, which also applies `Reverse`.
 */
#include "animation/stepped_animators.h"

#include "engine/reflect/describe.h"
#include "engine/rx/time.h"
#include "engine/scene/transform.h"
#include "engine/widgets/image.h"

namespace quoits {

QUOITS_TYPE(RxResizeAnimator, BaseRxAnimator, ResizeInSize, ResizeInTime, ResizeInDelay, ResizeInDelayAfter,
            ResizeInEase, ResizeOutSize, ResizeOutTime, ResizeOutDelay, ResizeOutDelayAfter, ResizeOutEase);

struct RxResizeAnimator::Leg {
    float delayBefore;
    float delay;
    Vec2 from;
    float time;
    float delayAfter;
};

void RxResizeAnimator::Register() {
    BaseRxAnimator::Register();
    _rectTransform = &GetRectTransform();
    // Read before a reset or a leg overwrites `sizeDelta`, since both legs end at this size.
    _originSize = _rectTransform->sizeDelta;
}

void RxResizeAnimator::ResetAnimation(bool setActive) {
    BaseRxAnimator::ResetAnimation(setActive);
    _rectTransform->sizeDelta = ResizeInSize;
}

Routine RxResizeAnimator::ThisDoAnimate_In() {
    Routine in = ResizeIn();
    co_await in;
    // Idle is set here and not in `ResizeIn`, so that in-then-out goes on to its second leg
    // without passing through Idle.
    EndMoving(RxAnimatorState::Idle);
}

Routine RxResizeAnimator::ThisDoAnimate_Out() {
    BeginMoving(RxAnimatorState::MovingOut);
    Routine out = ResizeOut();
    co_await out;
}

Routine RxResizeAnimator::ThisDoAnimate_InThenOut() {
    Routine in = ResizeIn();
    co_await in;
    Routine out = ResizeOut();
    co_await out;
}

Routine RxResizeAnimator::ResizeIn() {
    BeginMoving(RxAnimatorState::MovingIn);
    if (DeactiveAfterOut) SwitchOn();
    Routine resize = Resize({DelayBeforeIn, ResizeInDelay, ResizeInSize, ResizeInTime, ResizeInDelayAfter});
    co_await resize;
}

Routine RxResizeAnimator::ResizeOut() {
    Routine resize =
        Resize({DelayBeforeOut, ResizeOutDelay, ResizeOutSize, ResizeOutTime, ResizeOutDelayAfter});
    co_await resize;
    if (DeactiveAfterOut) SetActive(false);
    EndMoving(RxAnimatorState::Reset);
}

Routine RxResizeAnimator::Resize(Leg leg) {
    co_await Seconds{leg.delayBefore};
    co_await Seconds{leg.delay};
    for (float elapsed = 0; elapsed < leg.time;) {
        elapsed += Time::Delta();
        co_await EndOfFrame{};
        _rectTransform->sizeDelta = Lerp(leg.from, _originSize, elapsed / leg.time);
    }
    // The last step can overshoot: 0.5 seconds in frames of 0.2 gives 0.4, 0.8 and 1.2. This lands
    // on the exact size, and also sets it when the time is 0 and the loop is skipped.
    _rectTransform->sizeDelta = _originSize;
    co_await Seconds{leg.delayAfter};
}

QUOITS_TYPE(RxImageFillAnimator, BaseRxAnimator, _image, FillTime, DelayBefore, DelayAfter);

void RxImageFillAnimator::ResetAnimation(bool setActive) {
    BaseRxAnimator::ResetAnimation(setActive);
    ShowProgress(0);
    State = RxAnimatorState::Reset;
}

Routine RxImageFillAnimator::ThisDoAnimate_In() {
    co_await Seconds{DelayBefore};
    for (float elapsed = 0; elapsed < FillTime;) {
        elapsed += Time::Delta();
        ShowProgress(Clamp01(elapsed / FillTime));
        co_await EndOfFrame{};
    }
    // Completes the fill even when `FillTime` is 0 and the loop has not run.
    ShowProgress(1);
    co_await Seconds{DelayAfter};
}

void RxImageFillAnimator::ShowProgress(float progress) {
    // Looked up on first use and kept, so an image set in the scene takes precedence.
    if (!_image) _image = &RequireComponent<Image>();
    _image->fillAmount = Reverse ? 1 - progress : progress;
}

}  // namespace quoits

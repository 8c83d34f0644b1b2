/*
 * Slides a rectangle in and out along one axis, and swings an object between two points, by
 * starting tweens and leaving them to run. `TweenIn` first puts the rectangle at its starting
 * point and then moves it to its rest position, while `TweenOut` leaves from wherever the
 * rectangle is.
 */
#include "animation/tween_scripts.h"

#include "engine/reflect/describe.h"
#include "engine/scene/transform.h"

namespace quoits {

QUOITS_TYPE(TweenMoveData, void, positionValue, duration, ease, delay);
QUOITS_TYPE(TweenAnimationScript, Component, rectTransform, moveType, dataIn, dataOut, tweenOnEnable)
    .Operation<&TweenAnimationScript::ResetIn>("ResetIn")
    .Operation<&TweenAnimationScript::TweenIn>("TweenIn")
    .Operation<&TweenAnimationScript::TweenOut>("TweenOut");

void TweenAnimationScript::OnEnable() {
    if (tweenOnEnable) TweenIn();
}

void TweenAnimationScript::ResetIn() {
    // Recorded only once, because a later call may find the rectangle where a slide left it. With
    // a rest position of (40, 10), MoveX and a start of -500, in runs from (-500, 10) back to 40.
    if (!_loaded) _position = rectTransform->AnchoredPosition();
    _loaded = true;
    Vec2 start = _position;
    start[Axis()] = dataIn.positionValue;
    rectTransform->SetAnchoredPosition(start);
}

void TweenAnimationScript::TweenIn() {
    ResetIn();
    Slide(_position[Axis()], dataIn);
}

void TweenAnimationScript::TweenOut() {
    Slide(dataOut.positionValue, dataOut);
}

void TweenAnimationScript::Slide(float to, const TweenMoveData& data) const {
    const auto move = moveType == TweenType::MoveX ? Tweens::AnchoredMoveX : Tweens::AnchoredMoveY;
    move(*rectTransform, to, data.duration).SetDelay(data.delay).SetEase(data.ease);
}

QUOITS_TYPE(TweenOnEnable, Component, from, to, time, ease)
    .Operation<&TweenOnEnable::StartTween>("StartTween")
    .Operation<&TweenOnEnable::StopTween>("StopTween");

void TweenOnEnable::StartTween() {
    GetTransform().SetLocalPosition({from, 0});
    Tweens::LocalMove(GetTransform(), {to, 0}, time)
        .SetEase(ease)
        .SetLoops(Tween::kEndless, LoopType::ThereAndBack);
}

void TweenOnEnable::StopTween() {
    // The tween loops endlessly, so it does not finish by itself.
    Tweens::Kill(GetTransform());
}

}  // namespace quoits

#pragma once

#include "animation/base_rx_animator.h"
#include "engine/tween/ease.h"

// Animators that change a property at an even pace, frame by frame, in game time.

namespace quoits {

class Image;

/// Takes its rectangle's `sizeDelta` to the one it has in the scene: that is where both in and out end.
class RxResizeAnimator : public BaseRxAnimator {
public:
    Vec2 ResizeInSize;
    float ResizeInTime = 0.5F;
    float ResizeInDelay = 0;
    float ResizeInDelayAfter = 0;
    /// Neither ease is applied.
    Ease ResizeInEase = Ease::Linear;

    Vec2 ResizeOutSize;
    float ResizeOutTime = 0.5F;
    float ResizeOutDelay = 0;
    float ResizeOutDelayAfter = 0;
    Ease ResizeOutEase = Ease::Linear;

    bool HasOut() const override { return true; }
    bool HasIn() const override { return true; }
    void ResetAnimation(bool setActive = false) override;

protected:
    void Register() override;

    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override;
    Routine ThisDoAnimate_InThenOut() override;

private:
    struct Leg;

    Routine ResizeIn();
    Routine ResizeOut();
    Routine Resize(Leg leg);

    Ref<RectTransform> _rectTransform;
    Vec2 _originSize;
};

/// Fills an image. With `Reverse` a reset fills it, and out empties it. It is never busy.
class RxImageFillAnimator : public BaseRxAnimator {
public:
    /// The one on its own object when unset.
    Ref<Image> _image;
    float FillTime = 3;
    float DelayBefore = 0;
    float DelayAfter = 0;

    bool HasOut() const override { return false; }
    bool HasIn() const override { return true; }
    void ResetAnimation(bool setActive = false) override;

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override { return WaitOneFrame(); }
    Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }

private:
    void ShowProgress(float progress);
};

}  // namespace quoits

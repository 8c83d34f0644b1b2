#pragma once

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace quoits {

BOOST_DEFINE_ENUM_CLASS(TweenType, MoveX, MoveY)

struct TweenMoveData {
    /// The anchored position, along the axis, at which in starts or out ends.
    float positionValue = 0;
    float duration = 0.35F;
    Ease ease = Ease::Linear;
    float delay = 0;

    TweenMoveData() = default;
    explicit TweenMoveData(Ease moveEase) : ease(moveEase) {}
};

/// Slides a rectangle in and out along one axis.
class TweenAnimationScript : public Component {
public:
    Ref<RectTransform> rectTransform;
    TweenType moveType = TweenType::MoveX;
    TweenMoveData dataIn{Ease::OutSine};
    TweenMoveData dataOut{Ease::InSine};
    bool tweenOnEnable = false;

    /// Puts it where in starts. Where the first call finds it is its rest position from then on.
    void ResetIn();
    void TweenIn();
    void TweenOut();

protected:
    void OnEnable() override;

private:
    int Axis() const { return moveType == TweenType::MoveX ? 0 : 1; }
    void Slide(float to, const TweenMoveData& data) const;

    Vec2 _position;
    bool _loaded = false;
};

/// Moves its object to and fro between two local positions while it is switched on.
class TweenOnEnable : public Component {
public:
    Vec2 from;
    Vec2 to;
    /// Seconds each way.
    float time = 0;
    Ease ease = Ease::Linear;

    void StartTween();
    /// Kills every tween of the transform.
    void StopTween();

protected:
    void OnEnable() override { StartTween(); }
    void OnDisable() override { StopTween(); }
};

}  // namespace quoits

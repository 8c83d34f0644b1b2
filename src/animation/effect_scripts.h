#pragma once

#include "core/view.h"
#include "engine/reflect/enum.h"
#include "engine/tween/animation_curve.h"

// Small components that give an object a bit of life. They follow game time.

namespace quoits {

class ParticleEffect;
class RawImage;
class SpriteRenderer;

/// Scrolls a texture sideways.
class UVLerp : public Component {
public:
    Ref<RawImage> image;
    /// Widths of the texture a second.
    float Speed = 1;
    /// Beyond this offset it jumps back by as much. One that is not positive raises an error.
    float MaxRect = 0.75F;

protected:
    void OnFrame() override;
};

/// Spins its object.
class RotateScript : public Component {
public:
    /// Whose axes it turns about.
    enum class Space { World, Self };
    BOOST_DESCRIBE_NESTED_ENUM(Space, World, Self)

    /// Degrees about each axis in a sixtieth of a second.
    float xForceDirection = 0;
    float yForceDirection = 0;
    float zForceDirection = 0;
    float speedMultiplier = 1;
    /// The axes are the world's and not the object's own, as this stands at the first frame.
    bool worldPivote = false;
    /// Set from `worldPivote` at the first frame.
    Space spacePivot = Space::Self;
    /// The speed follows `Curve`, and with `Scale` the scale follows `ScaleCurve`, once in `TimeCurve`
    /// seconds.
    bool UseCurve = false;
    float TimeCurve = 0;
    AnimationCurve Curve;
    bool Scale = false;
    AnimationCurve ScaleCurve;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Switches its object off some time after it was switched on.
class DeactiveAfter : public Component {
public:
    float DestroyAfter = 5;

    void RestartTimer();
    void Return() { SetActive(false); }

protected:
    void OnEnable() override { RestartTimer(); }
};

class DelayActiveScript : public Component {
public:
    float delay = 1;
    float randomRangeAdd = 0;

    /// Drawn anew by each call.
    float RandomDelay() const;
};

class BaseTriggerScript : public Component {
public:
    virtual void Trigger() = 0;
};

class ParticleTriggerScript : public BaseTriggerScript {
public:
    Ref<ParticleEffect> ParticleSystem;

    void Trigger() override;
};

/// One picture of a scrolling background, for its controller to read.
class BackgroundScroller : public Component {
public:
    Ref<SpriteRenderer> Renderer;
    int Index = 0;
};

/// A marker without behaviour.
class RxAnimatorStartOnEvent : public Component {};

/// Shows a fraction as the width of an object, such as a bar.
class SpriteScaleBinding : public CoreView {
public:
    Ref<Transform> Target;
    /// Optional: each change restarts its timer.
    Ref<quoits::DeactiveAfter> DeactiveAfter;

    void OnChanged(float value);

protected:
    void Register() override;

private:
    Vec3 _startScale;
};

}  // namespace quoits

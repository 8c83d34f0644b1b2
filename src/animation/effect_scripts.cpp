/*
 * Scrolls, spins, resizes or switches off objects through small components. `UVLerp` and
 * `RotateScript` work every frame and scale their step by its length; the rest wait to be called
 * or just hold data. `SpriteScaleBinding` may restart a `DeactiveAfter`, whose object is then
 * switched off only once the value has rested for `DestroyAfter` seconds.
 */
#include "animation/effect_scripts.h"

#include <cmath>

#include "engine/base/error.h"
#include "engine/ports/random.h"
#include "engine/reflect/describe.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rx/time.h"
#include "engine/scene/transform.h"
#include "engine/widgets/image.h"

namespace quoits {

QUOITS_TYPE(UVLerp, Component, image, Speed, MaxRect);

void UVLerp::OnFrame() {
    if (MaxRect <= 0) throw ArgumentError("the MaxRect of {} must be positive", ToText());
    Rect& uv = image->uvRect.Change();
    // Taken before `min.x` moves, so the visible strip keeps its width. With a `MaxRect` of 0.75,
    // an offset of 0.8 wraps to 0.05.
    const float width = uv.Width();
    uv.min.x += Time::Delta() * Speed;
    if (uv.min.x > MaxRect) uv.min.x = std::fmod(uv.min.x, MaxRect);
    uv.max.x = uv.min.x + width;
}

QUOITS_TYPE(RotateScript, Component, xForceDirection, yForceDirection, zForceDirection, speedMultiplier,
            worldPivote, spacePivot, UseCurve, TimeCurve, Curve, Scale, ScaleCurve);

void RotateScript::OnFirstFrame() {
    spacePivot = worldPivote ? Space::World : Space::Self;
}

void RotateScript::OnFrame() {
    constexpr float kStepsPerSecond = 60;
    Transform& transform = GetTransform();
    // A frame of 1/30 second counts as 2 steps, so with a multiplier of 1 a force of 3 turns the
    // object 6 degrees.
    float steps = speedMultiplier * Time::Delta() * kStepsPerSecond;
    if (UseCurve) {
        if (TimeCurve <= 0) throw ArgumentError("the TimeCurve of {} must be positive", ToText());
        // The phase climbs from 0 towards 1 and starts over: at 5 seconds, a `TimeCurve` of 2
        // gives 0.5.
        const auto phase = static_cast<float>(std::fmod(Time::Now(), TimeCurve) / TimeCurve);
        steps *= Curve.Evaluate(phase);
        if (Scale) transform.localScale = Vec3(ScaleCurve.Evaluate(phase));
    }
    const Quat turn(Vec3(xForceDirection, yForceDirection, zForceDirection) * steps * kDegreesToRadians);
    // Multiplying from the left turns about the world's axes, from the right about the object's
    // own. Normalizing keeps rounding errors from building up over many frames.
    if (spacePivot == Space::World) {
        transform.SetRotation(glm::normalize(turn * transform.Rotation()));
    } else {
        transform.localRotation = glm::normalize(*transform.localRotation * turn);
    }
}

QUOITS_TYPE(DeactiveAfter, Component, DestroyAfter).Operation<&DeactiveAfter::Return>("Return");

void DeactiveAfter::RestartTimer() {
    // Drops the pending call, so that the latest restart alone decides when `Return` runs.
    CancelInvoke();
    InvokeAfter("Return", DestroyAfter);
}

QUOITS_TYPE(DelayActiveScript, Component, delay, randomRangeAdd);

float DelayActiveScript::RandomDelay() const {
    return delay + RandomRange(0.0F, randomRangeAdd);
}

QUOITS_TYPE(BaseTriggerScript, Component).Operation<&BaseTriggerScript::Trigger>("Trigger");
QUOITS_TYPE(ParticleTriggerScript, BaseTriggerScript, ParticleSystem);

void ParticleTriggerScript::Trigger() {
    ParticleSystem->Play();
}

QUOITS_TYPE(BackgroundScroller, Component, Renderer, Index);
QUOITS_TYPE(RxAnimatorStartOnEvent, Component);
QUOITS_TYPE(SpriteScaleBinding, CoreView, Target, DeactiveAfter)
    .Operation<&SpriteScaleBinding::OnChanged>("OnChanged");

void SpriteScaleBinding::Register() {
    CoreView::Register();
    _startScale = Target->localScale;
}

void SpriteScaleBinding::OnChanged(float value) {
    // The start scale must be recorded before the next line overwrites it. With a start width of
    // 2, a value of 0.25 gives 0.5.
    CheckRegister();
    Target->localScale = {Lerp(0.0F, _startScale.x, value), _startScale.y, 0};
    if (DeactiveAfter) DeactiveAfter->RestartTimer();
}

}  // namespace quoits

/*
 * Drifts background layers a little each frame and throws them back to a respawn line once they
 * pass an end line. The controller gathers the layers below it when it registers, then relays
 * start, soft stop and hard stop to them. The speed factor is static, so a controller that tweens
 * or resets it changes the pace of every layer, including those of other controllers. A layer has
 * to be registered before it starts, because that is when its start position is taken.
 */
#include "animation/parallax.h"

#include "core/messages.h"
#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/rx/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace quoits {

QUOITS_TYPE(ParalaxItem, Component, Velocity, ParalaxCondition, Loop);

void ParalaxItem::Register() {
    _startPos = GetTransform().LocalPosition();
}

void ParalaxItem::StartMove(float endPos, float respawnPos) {
    _isOn = true;
    _softStop = false;
    SetActive(true);
    GetTransform().SetLocalPosition(_startPos);
    _endPos = endPos;
    _respawnPos = respawnPos;
}

void ParalaxItem::HardStop() {
    _isOn = false;
    _softStop = false;
    GetTransform().SetLocalPosition(_startPos);
    SetActive(false);
}

void ParalaxItem::OnFrame() {
    if (!_isOn) return;
    // At velocity (0, 2), a frame of 0.02 s and a factor of 3, the layer moves 2 * 0.02 * 3 = 0.12
    // units up.
    const Vec3 position = GetTransform().LocalPosition() + Vec3(Velocity, 0) * Time::Delta() * *SpeedUpScale;
    GetTransform().SetLocalPosition(position);
    if (HasPassedEnd(position)) Respawn(position);
}

bool ParalaxItem::HasPassedEnd(Vec3 position) const {
    // The comparisons are strict: a layer exactly on the line has not passed it yet.
    switch (ParalaxCondition) {
        case ParalaxConditionEnum::GreaterThanY: return position.y > _endPos;
        case ParalaxConditionEnum::LowerThanY: return position.y < _endPos;
        case ParalaxConditionEnum::GreaterThanX: return position.x > _endPos;
        case ParalaxConditionEnum::LowerThanX: return position.x < _endPos;
    }
    throw ArgumentOutOfRangeError("ParalaxCondition");
}

void ParalaxItem::Respawn(Vec3 position) {
    // Only the condition's axis jumps. With a respawn line of -10, a layer at (3, 12.4) lands on
    // (3, -10), whatever its overshoot, and z becomes 0.
    const bool vertical = ParalaxCondition == ParalaxConditionEnum::GreaterThanY ||
                          ParalaxCondition == ParalaxConditionEnum::LowerThanY;
    GetTransform().SetLocalPosition(vertical ? Vec3(position.x, _respawnPos, 0)
                                             : Vec3(_respawnPos, position.y, 0));
    // The one place where a soft stop takes effect. `HardStop` then replaces the respawn position
    // just set with the start position.
    if (_softStop && !Loop) HardStop();
}

QUOITS_TYPE(ParallaxController, BaseActionScript, CloudTransforms, SpeedScaleTo, SpeedScaleToTime,
            EaseSpeedScale, EndPos, RespawnPos)
    .Operation<&ParallaxController::StartMoving>("StartMoving")
    .Operation<&ParallaxController::SpeedUpThenStop>("SpeedUpThenStop")
    .Operation<&ParallaxController::Stop>("Stop");

void ParallaxController::Register() {
    BaseActionScript::Register();
    // Layers may be inactive by now, as `HardStop` leaves them, and would be missed by a search
    // for active ones.
    CloudTransforms = Object().GetComponentsInChildren<ParalaxItem>(Search::IncludeInactive);
    for (const Ref<ParalaxItem>& layer : CloudTransforms) layer->Register();
    Own(OnEvent<SpeedUpThenStopCloudingEvent>().Subscribe([this] { SpeedUpThenStop(); }));
    Own(SubjectController::OnClearScreen->Subscribe([this] { Stop(); }));
}

void ParallaxController::StartMoving() {
    CheckRegister();
    // A speed-up still under way would go on writing the factor over the 1 set next.
    Tweens::Kill(*this);
    *ParalaxItem::SpeedUpScale = 1;
    for (const Ref<ParalaxItem>& layer : CloudTransforms) layer->StartMove(EndPos, RespawnPos);
}

void ParallaxController::SpeedUpThenStop() {
    for (const Ref<ParalaxItem>& layer : CloudTransforms) layer->SoftStop();
    Tweens::Field(*this, *ParalaxItem::SpeedUpScale, SpeedScaleTo, SpeedScaleToTime)
        .SetEase(Ease::InOutQuart);
}

void ParallaxController::Stop() {
    for (const Ref<ParalaxItem>& layer : CloudTransforms) layer->HardStop();
}

}  // namespace quoits

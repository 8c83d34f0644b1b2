#include "animation/animated_properties.h"

#include "engine/base/activity.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace quoits {

Vec3 ScenePosition(const Transform& transform) {
    const auto* rect = dynamic_cast<const RectTransform*>(&transform);
    return rect != nullptr ? Vec3(rect->AnchoredPosition(), 0) : transform.LocalPosition();
}

void SetScenePosition(Transform& transform, Vec3 position) {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform)) {
        rect->SetAnchoredPosition(position);
    } else {
        transform.SetLocalPosition(position);
    }
}

Tween MoveScenePosition(Transform& transform, Vec3 to, float duration) {
    auto* rect = dynamic_cast<RectTransform*>(&transform);
    return rect != nullptr ? Tweens::AnchoredMove(*rect, to, duration)
                           : Tweens::LocalMove(transform, to, duration);
}

FadeTarget::FadeTarget(const SceneObject& object)
    : FadeTarget(object.Find<CanvasGroup>(), object.Find<Image>(), object.Find<SpriteRenderer>(),
                 object.Find<StyledLabel>(), object.Find<Label>()) {}

FadeTarget::FadeTarget(Ref<CanvasGroup> group, Ref<Image> image, Ref<SpriteRenderer> renderer,
                       Ref<StyledLabel> styled, Ref<Label> label) {
    const auto take = [this](Component& component, float& alpha) {
        _component = &component;
        _alpha = &alpha;
    };
    if (group) {
        take(*group, group->alpha.Change());
    } else if (image) {
        take(*image, image->color.Change().a);
    } else if (renderer) {
        take(*renderer, renderer->color.Change().a);
    } else if (styled) {
        take(*styled, styled->color.Change().a);
    } else if (label) {
        take(*label, label->color.Change().a);
    }
}

float FadeTarget::Alpha() const {
    return _component ? *_alpha : 0;
}

void FadeTarget::SetAlpha(float alpha) const {
    if (!_component || *_alpha == alpha) return;
    *_alpha = alpha;
    Activity::Note();
}

Tween FadeTarget::FadeTo(float alpha, float duration) const {
    return _component ? Tweens::Field(*_component, *_alpha, alpha, duration) : Tween();
}

void FadeTarget::KillTweens() const {
    if (_component) Tweens::Kill(*_component);
}

void FadeTarget::SetBlocksRaycasts(bool blocks) const {
    if (const auto group = _component.As<CanvasGroup>()) group->blocksRaycasts = blocks;
}

}  // namespace quoits

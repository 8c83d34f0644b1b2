/*
 * Gives callers one way to move or fade a scene object, whatever transform or drawing component it
 * has. The position functions test at run time for a `RectTransform`. `FadeTarget` picks its
 * component once, on construction, and then works through a pointer to that component's alpha or
 * colour, so a component added later is not noticed.
 */
#include "animation/animated_properties.h"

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
        // The z is lost here: after (3, 4, 5) is written to a rectangle, `ScenePosition` reads (3,
        // 4, 0).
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
    const auto take = [this](Component& component, Shown<Color>& color) {
        _component = &component;
        _color = &color;
    };
    // The order decides when several are set: a canvas group wins over an image. Exactly one of
    // the two pointers is set along with `_component`, so the methods below can test `_component`
    // first and then `_groupAlpha` alone.
    if (group) {
        _component = group;
        _groupAlpha = &group->alpha;
    } else if (image) {
        take(*image, image->color);
    } else if (renderer) {
        take(*renderer, renderer->color);
    } else if (styled) {
        take(*styled, styled->color);
    } else if (label) {
        take(*label, label->color);
    }
}

float FadeTarget::Alpha() const {
    if (!_component) return 0;
    return _groupAlpha != nullptr ? **_groupAlpha : (*_color)->a;
}

void FadeTarget::SetAlpha(float alpha) const {
    if (!_component) return;
    if (_groupAlpha != nullptr) {
        *_groupAlpha = alpha;
    } else {
        // Qualified, since the member of the same name hides the free function.
        quoits::SetAlpha(*_color, alpha);
    }
}

Tween FadeTarget::FadeTo(float alpha, float duration) const {
    if (!_component) return {};
    return _groupAlpha != nullptr ? Tweens::Field(*_component, *_groupAlpha, alpha, duration)
                                  : Tweens::Alpha(*_component, *_color, alpha, duration);
}

void FadeTarget::KillTweens() const {
    // This reaches the fades because `FadeTo` starts them on the same component.
    if (_component) Tweens::Kill(*_component);
}

void FadeTarget::SetBlocksRaycasts(bool blocks) const {
    if (const auto group = _component.As<CanvasGroup>()) group->blocksRaycasts = blocks;
}

}  // namespace quoits

#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace quoits {

class CanvasGroup;
class Image;
class Label;
class SpriteRenderer;
class StyledLabel;

/// The position as a scene writes it: the anchored one of an interface rectangle, which has no z, else the
/// local one.
Vec3 ScenePosition(const Transform& transform);
void SetScenePosition(Transform& transform, Vec3 position);
Tween MoveScenePosition(Transform& transform, Vec3 to, float duration);

/// The alpha by which an object is faded: that of its canvas group, else of the colour of its image, sprite
/// renderer, styled label or plain label. On an object without any of these nothing is done.
class FadeTarget {
public:
    FadeTarget() = default;
    explicit FadeTarget(const SceneObject& object);
    /// The first of these that is set, wherever it stands.
    FadeTarget(Ref<CanvasGroup> group, Ref<Image> image, Ref<SpriteRenderer> renderer,
               Ref<StyledLabel> styled, Ref<Label> label);

    /// 0 without a target.
    float Alpha() const;
    void SetAlpha(float alpha) const;
    Tween FadeTo(float alpha, float duration) const;
    void KillTweens() const;
    /// Only a canvas group has such a switch.
    void SetBlocksRaycasts(bool blocks) const;

private:
    Ref<Component> _component;
    /// One of them is a field of `_component`, and good for as long as that is.
    Shown<float>* _groupAlpha = nullptr;
    Shown<Color>* _color = nullptr;
};

}  // namespace quoits

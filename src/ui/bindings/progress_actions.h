#pragma once

#include "ui/bindings/binding_action.h"

namespace quoits {

class CanvasGroup;
class Image;
class Label;
class SpriteRenderer;
class StyledLabel;

class ProgressImageFillBinding : public BaseProgressBindingAction {
public:
    Ref<Image> image;

    void OnChanged(float value) override;
};

/// Stretches an image from no width at 0 to `FullWidth` at 1.
class ProgressImageResizeBinding : public BaseProgressBindingAction {
public:
    Ref<quoits::Image> Image;
    float FullWidth = 0;
    /// Taken from the image when the action registers.
    float progressBarHeight = 0;

    void OnChanged(float value) override;

protected:
    void Register() override;
};

/// Fades from opaque to `MinAlpha` and back, once for each `Interval` by which the value grows.
class ProgressBlinkingBinding : public BaseProgressBindingAction {
public:
    float MinAlpha = 0;
    /// Must not be 0.
    float Interval = 0;
    /// Only the first of these that is set blinks.
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> image;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<StyledLabel> styledText;
    Ref<Label> text;

    void OnChanged(float value) override;
};

}  // namespace quoits

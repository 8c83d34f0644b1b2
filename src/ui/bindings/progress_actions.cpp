/*
 * Shows a progress value as an image's fill, an image's width or a blinking alpha.
 */
#include "ui/bindings/progress_actions.h"

#include <cmath>

#include "animation/animated_properties.h"
#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace quoits {

QUOITS_TYPE(ProgressImageFillBinding, BaseProgressBindingAction, image);
QUOITS_TYPE(ProgressImageResizeBinding, BaseProgressBindingAction, Image, FullWidth, progressBarHeight);
QUOITS_TYPE(ProgressBlinkingBinding, BaseProgressBindingAction, MinAlpha, Interval, canvasGroup, image,
            spriteRenderer, text, styledText);

void ProgressImageFillBinding::OnChanged(float value) {
    image->fillAmount = value;
}

void ProgressImageResizeBinding::Register() {
    BaseProgressBindingAction::Register();
    // Kept because OnChanged writes the whole size, while only the width should follow the value.
    progressBarHeight = Image->GetRectTransform().sizeDelta->y;
    if (FullWidth < 1) LogError("Width cannot be smaller 1");
}

void ProgressImageResizeBinding::OnChanged(float value) {
    // Comes first because progressBarHeight is read in Register.
    CheckRegister();
    Image->GetRectTransform().sizeDelta = {Lerp(0.0F, FullWidth, value), progressBarHeight};
}

void ProgressBlinkingBinding::OnChanged(float value) {
    if (Interval == 0) throw ArgumentError("{} has an Interval of 0", ToText());
    const float phase = std::fmod(value, Interval);
    const float half = Interval / 2;
    // Progress within the current half, from 0 up to 1, whichever half it is.
    const float t = std::fmod(phase, half) / half;
    // With Interval 2 and MinAlpha 0.2, value 2.5 has phase 0.5 and t 0.5, so alpha is 0.6; value
    // 3 has phase 1 and t 0, so alpha is 0.2.
    const float alpha = phase < half ? Lerp(1.0F, MinAlpha, t) : Lerp(MinAlpha, 1.0F, t);
    FadeTarget(canvasGroup, image, spriteRenderer, styledText, text).SetAlpha(alpha);
}

}  // namespace quoits

/*
 * Builds tweens that fade, tint or fill a target by passing it, the member to change, the end
 * value and the duration on to Alpha or Field.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace quoits::Tweens {

Tween Fade(SpriteRenderer& target, float to, float duration) {
    return Alpha(target, target.color, to, duration);
}

Tween Fade(Graphic& target, float to, float duration) {
    return Alpha(target, target.color, to, duration);
}

Tween Fade(CanvasGroup& target, float to, float duration) {
    return Field(target, target.alpha, to, duration);
}

Tween Tint(SpriteRenderer& target, Color to, float duration) {
    return Field(target, target.color, to, duration);
}

Tween Tint(Graphic& target, Color to, float duration) {
    return Field(target, target.color, to, duration);
}

Tween Fill(Image& target, float to, float duration) {
    // The end value is held to 0..1, so asking for 1.5 ends at 1.
    return Field(target, target.fillAmount, Clamp01(to), duration);
}

}  // namespace quoits::Tweens

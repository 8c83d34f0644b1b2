/*
 * Places lines and rectangles, and starts fades and cell moves as tweens. Every fade and move gets
 * its delay, ease and completion from one helper. The longer forms of `MoveTo` do their extra work
 * first and then pass on to the shorter ones, so the move itself is built in one place.
 */
#include "foundation/ui_extensions.h"

#include <utility>

#include "engine/scene/transform.h"
#include "engine/widgets/image.h"
#include "foundation/geometry.h"

namespace quoits::MyUIExtensions {
namespace {

constexpr Vec2 kMiddle{0.5F, 0.5F};

void Configure(const Tween& tween, float delay, Action onComplete, Ease ease) {
    tween.SetDelay(delay).SetEase(ease).OnComplete(std::move(onComplete));
}

// Over 300 units with a `PointSize` of 100 and a `speed` of 0.2, the move takes 300 / 100 * 0.2 =
// 0.6 seconds.
float MoveTime(const Transform& transform, Point to, float speed) {
    return glm::distance(Vec2(transform.LocalPosition()), Vec2(to.GetPos())) / *Point::PointSize * speed;
}

}  // namespace

void DrawUILine(RectTransform& line, Vec2 p1, Vec2 p2, float width) {
    line.SetLocalPosition({p1, 0});
    // The length goes into x and the thickness into y, so the rotation below has to turn the x
    // axis towards `p2`.
    line.sizeDelta = {glm::distance(p1, p2), width};
    line.localRotation = VarnExtensions::GetRotateQuaternion(p1, p2);
}

void DrawUILine(RectTransform& line, Vec2 p1, Vec2 p2) {
    DrawUILine(line, p1, p2, line.sizeDelta->y);
}

void CopySizeOf(RectTransform& rect, const RectTransform& copyOf) {
    rect.pivot = rect.anchorMin = rect.anchorMax = kMiddle;
    rect.sizeDelta = copyOf.Size();
    rect.SetPosition(copyOf.Position());
    // Makes up for a pivot of `copyOf` that is off its middle: a pivot of (0, 0) and a size of 200
    // by 100 shift `rect` by (100, 50).
    rect.SetLocalPosition(rect.LocalPosition() + Vec3(*rect.sizeDelta * (kMiddle - *copyOf.pivot), 0));
}

void FadeIn(Image& image, float time, float delay, Action onComplete, Ease ease) {
    // Set here and not by the tween, so that the image is already hidden during the delay.
    image.color.Change().a = 0;
    Configure(Tweens::Fade(image, 1, time), delay, std::move(onComplete), ease);
}

void FadeOut(Image& image, float time, float delay, Action onComplete, Ease ease) {
    Configure(Tweens::Fade(image, 0, time), delay, std::move(onComplete), ease);
}

void MoveTo(Transform& transform, Point to, float speed, float delay, Action onComplete, Ease ease) {
    const Tween move = Tweens::LocalMove(transform, to.GetPos(), MoveTime(transform, to, speed));
    Configure(move, delay, std::move(onComplete), ease);
}

void MoveTo(Transform& transform, Point from, Point to, float speed, float delay, Action onComplete,
            Ease ease) {
    // Has to come first, because the move's time is measured from the current local position.
    transform.SetLocalPosition(from.GetPos());
    MoveTo(transform, to, speed, delay, std::move(onComplete), ease);
}

void MoveTo(Transform& transform, Point to, Vec2 scaleTo, float speed, float delay, Action onComplete,
            Ease ease) {
    // Timed before the move is started, from the same position, so both take equally long. The
    // scale in z goes to 0.
    Tweens::Scale(transform, {scaleTo, 0}, MoveTime(transform, to, speed));
    MoveTo(transform, to, speed, delay, std::move(onComplete), ease);
}

void MoveTo(Transform& transform, Point from, Point to, Vec2 scaleTo, float speed, float delay,
            Action onComplete, Ease ease) {
    transform.SetLocalPosition(from.GetPos());
    MoveTo(transform, to, scaleTo, speed, delay, std::move(onComplete), ease);
}

}  // namespace quoits::MyUIExtensions

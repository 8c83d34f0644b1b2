#pragma once

#include "engine/tween/tween.h"
#include "foundation/point.h"

namespace quoits {

namespace MyUIExtensions {

/// Lays a rectangle whose pivot is on its left side from `p1` to `p2`, in its parent's space.
void DrawUILine(RectTransform& line, Vec2 p1, Vec2 p2, float width);
/// Keeps the line's width.
void DrawUILine(RectTransform& line, Vec2 p1, Vec2 p2);

/// Gives `rect` the size and the centre of `copyOf`, with its anchors and pivot in the middle.
void CopySizeOf(RectTransform& rect, const RectTransform& copyOf);

/// Makes the image clear at once, and fades it in after the delay.
void FadeIn(Image& image, float time, float delay = 0, Action onComplete = {}, Ease ease = Ease::Linear);
void FadeOut(Image& image, float time, float delay = 0, Action onComplete = {}, Ease ease = Ease::Linear);

/// Moves the local position to that of a cell. `speed` is seconds for each `Point::PointSize` of the way.
void MoveTo(Transform& transform, Point to, float speed, float delay = 0, Action onComplete = {},
            Ease ease = Ease::Linear);
/// Puts it on `from` at once.
void MoveTo(Transform& transform, Point from, Point to, float speed, float delay = 0, Action onComplete = {},
            Ease ease = Ease::Linear);
/// These two also scale it, for as long as the move takes, but without its delay and its ease.
void MoveTo(Transform& transform, Point to, Vec2 scaleTo, float speed, float delay = 0,
            Action onComplete = {}, Ease ease = Ease::Linear);
void MoveTo(Transform& transform, Point from, Point to, Vec2 scaleTo, float speed, float delay = 0,
            Action onComplete = {}, Ease ease = Ease::Linear);

}  // namespace MyUIExtensions

namespace MyGameExtensions {

/// Fills a `TemplateParent` of reward views with one unclaimed reward for each product.
template <class RewardViews, class Products>
void SetRewardView(RewardViews& container, const Products& list) {
    container.Populate(list,
                       [](auto& view, int /*index*/, const auto& product) { view.SetData(product, false); });
}

}  // namespace MyGameExtensions

}  // namespace quoits

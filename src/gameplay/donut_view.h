#pragma once

#include <vector>

#include "core/pools.h"
#include "engine/base/static.h"
#include "engine/render/sprite.h"
#include "engine/rx/reactive_property.h"
#include "foundation/tween_path.h"

namespace quoits {

class SpriteRenderer;
class TowerView;
struct TimeSetting;

/// One slot of a tower, and the ring in it. A ring never changes towers: in a move the source's view is
/// hidden, and the target's takes its place and flies home.
///
/// It is drawn as two sprites, so that the pole can pass between them. Heights are local to the tower.
class DonutView final : public BasePoolItem {
public:
    // What the two sprites add to the slot's index for their sorting order, at rest and when carried.
    static constexpr int RENDERER_SORT_ORDER_ADD = 1;
    static constexpr int FRONT_RENDERER_SORT_ORDER_ADD = 11;
    static constexpr int MOVING_RENDERER_SORT_ORDER_ADD = 21;
    static constexpr int MOVING_FRONT_RENDERER_SORT_ORDER_ADD = 31;

    IntReactiveProperty colorValue{1};
    /// The child that rises and drops. The view itself only moves between towers.
    Ref<Transform> verticalTransform;
    Ref<Transform> shadow;
    Ref<SpriteRenderer> ringRenderer;
    Ref<SpriteRenderer> frontRenderer;
    std::vector<Sprite> donutSprites;
    std::vector<Sprite> donutFrontSprites;
    /// For each colour, its index in the two lists of sprites.
    std::vector<int> rematchColors;
    /// The height of one slot.
    float sortGapDistance = 0;
    /// The height at which rings are held and carried.
    float topPosition = 0;
    /// Where the shadow lies under a ring on the ground, and under one at the greatest height.
    Vec2 relativeShadowBottom;
    Vec2 relativeShadowTop;

    /// The slot, from 0 at the bottom. The tower sets these two.
    int sortIndex = 0;
    Ref<TowerView> parent;

    /// Rings that are lifted from now on are drawn over those still on their way.
    static void IncreaseMovingIndex() { ++*_incrementMovingIndex; }
    static const quoits::TimeSetting& TimeSetting();

    bool CanShow(int color) const;
    /// True exactly while it moves, or waits for its turn to.
    bool busy() const { return !_tweenUpDown.IsDisposed(); }
    /// From the start of a lift until it is back in its slot.
    bool isUp() const { return _isUp; }

    void OnRent() override;
    /// Makes it a ring of that colour, at rest in its slot.
    void Setup(int value);

    // Each motion ends the one before it.
    /// `movingIndex` is its place among the rings that are lifted together, from the lowest.
    void TweenUp(int movingIndex);
    void TweenDown(int delayIndex);
    /// Appears where `copyFrom` is, and flies into its own slot. `delayIndex` is its turn in the move.
    void CopyPositionThenMoveBack(const DonutView& copyFrom, int delayIndex);
    /// Leaves it where it is.
    void StopTween() const { _tweenUpDown.Dispose(); }

    float GetRightPositionY() const { return sortGapDistance * static_cast<float>(sortIndex); }
    float GetMoveUpPositionY(int movingIndex) const;
    void ResetPosition() const;
    void SetToRightPosition() const { ResetPosition(); }
    void ResetPositionFloating(int sort) const;

    void EnableShadow(bool b) const;
    void UpdateShadow() const;
    void UpdateRendererSortingOrder() const;
    void SetMovingOrder() const;

private:
    void Register() override;
    void OnEnable() override { EnableShadow(true); }

    float Height() const;
    bool IsAt(float height) const;
    RxTweenEnumeratorData Segment(Transform& target, Vec2 to, float speed);
    RxTweenEnumeratorData Rise(float height);
    RxTweenEnumeratorData Drop(float from);
    void CopyPositionThenMoveBack2(const DonutView& copyFrom, int delayIndex);
    void Run(std::vector<RxTweenEnumeratorData> path);
    void Land();

    static inline Static<int> _incrementMovingIndex;

    /// The height at which the shadow has reached `relativeShadowTop`.
    float _topTweenUpPosition = 0;
    bool _isUp = false;
    Subscription _tweenUpDown;
};

/// Lists rings for the author of a scene; it does nothing.
class DonutPositionSetter final : public Component {
public:
    std::vector<Ref<DonutView>> DonutViews;
};

}  // namespace quoits

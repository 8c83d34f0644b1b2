/*
 * Animates one ring: lifting it, dropping it, and flying it in from another tower. Each motion is
 * put together from tween segments and handed to Run, which replaces the motion under way. The
 * segments move the shadow as they update, and their finishing callbacks switch the sorting order
 * and end a descent in Land, where the tower may be checked for a win. The sort index and the
 * parent must be set before a motion starts, since the heights, the drawing order and the landing
 * depend on them.
 */
#include "gameplay/donut_view.h"

#include <algorithm>
#include <cmath>

#include "core/audio_manager.h"
#include "engine/reflect/describe.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/time_setting.h"
#include "gameplay/tower_view.h"

namespace quoits {

QUOITS_TYPE(DonutView, BasePoolItem, colorValue, verticalTransform, shadow, ringRenderer, frontRenderer,
            donutSprites, donutFrontSprites, rematchColors, sortGapDistance, topPosition,
            relativeShadowBottom, relativeShadowTop);
QUOITS_TYPE(DonutPositionSetter, Component, DonutViews);

namespace {

/// A ring that is this near to a height has no need to travel there.
constexpr float kNearEnough = 0.05F;
/// Carried rings take turns at this many bands of sorting orders, each this wide.
constexpr int kMovingBands = 10;
constexpr int kBandWidth = 10;

}  // namespace

const TimeSetting& DonutView::TimeSetting() {
    return TowerView::TimeSetting();
}

void DonutView::Register() {
    BasePoolItem::Register();
    // Worked out once at registration from the scene's values, for the third of the rings lifted
    // together: a top position of 5 and a gap of 0.5 give 6.
    _topTweenUpPosition = GetMoveUpPositionY(2);
    Own(colorValue.Subscribe([this](int color) {
        // The colour goes through the table first: if entry 3 holds 5, colour 3 shows sprite 5 of
        // both lists.
        const int index = At(rematchColors, color);
        ringRenderer->sprite = At(donutSprites, index);
        frontRenderer->sprite = At(donutFrontSprites, index);
    }));
}

// Zero and negative values are refused although the table may have an entry 0; so is a colour past
// its end.
bool DonutView::CanShow(int color) const {
    return color > 0 && HasIndex(rematchColors, color);
}

void DonutView::OnRent() {
    StopTween();
    EnableShadow(true);
}

void DonutView::Setup(int value) {
    StopTween();
    _isUp = false;
    colorValue.Set(value);
    // Brings the view home if a flight between towers was cut short. The height is reset before
    // the shadow is updated, as the shadow is placed by it.
    GetTransform().SetLocalPosition({});
    ResetPosition();
    UpdateRendererSortingOrder();
    UpdateShadow();
}

void DonutView::TweenUp(int movingIndex) {
    StopTween();
    // Set before the height is tested, so a ring that is already high enough counts as lifted too,
    // without a tween.
    _isUp = true;
    const float height = GetMoveUpPositionY(movingIndex);
    if (IsAt(height)) return;
    RxTweenEnumeratorData lift = Rise(height);
    lift.Ease = EaseEnum::EaseOutSine;
    Run({lift});
}

void DonutView::TweenDown(int delayIndex) {
    // A ring that is already home is put to rest at once, with no landing sound and no win check.
    if (IsAt(GetRightPositionY())) return Setup(colorValue.Value());
    UpdateRendererSortingOrder();
    RxTweenEnumeratorData drop = Drop(Height());
    drop.DelayBefore = TimeSetting().delayTweenDown * static_cast<float>(delayIndex);
    Run({drop});
}

void DonutView::CopyPositionThenMoveBack(const DonutView& copyFrom, int delayIndex) {
    CopyPositionThenMoveBack2(copyFrom, delayIndex);
}

void DonutView::CopyPositionThenMoveBack2(const DonutView& copyFrom, int delayIndex) {
    UpdateRendererSortingOrder();
    // The view takes the source's place and the child its height, so the ring appears where the
    // source ring was. The shadow follows last because it reads that height.
    GetTransform().SetPosition(copyFrom.GetTransform().Position());
    verticalTransform->SetLocalPosition(copyFrom.verticalTransform->LocalPosition());
    UpdateShadow();

    // The first ring is up already, so the second need not wait for it.
    RxTweenEnumeratorData rise = Rise(topPosition);
    // Turns 0 and 1 start at once, and turn 2 waits for one delay.
    rise.DelayBefore = TimeSetting().delayTweenDown * static_cast<float>(std::max(delayIndex - 1, 0));
    // Local zero is the view's home under its own tower, wherever the flight began.
    RxTweenEnumeratorData cross = Segment(GetTransform(), {0, 0}, TimeSetting().speedMove);
    cross.OnFinish = [this] { UpdateRendererSortingOrder(); };
    Run({rise, cross, Drop(topPosition)});
}

RxTweenEnumeratorData DonutView::Segment(Transform& target, Vec2 to, float speed) {
    return {.Target = &target,
            .IsLocal = true,
            .From = target.LocalPosition(),
            .To = to,
            .UseSpeed = true,
            .Speed = speed,
            .OnUpdate = [this] { UpdateShadow(); }};
}

RxTweenEnumeratorData DonutView::Rise(float height) {
    RxTweenEnumeratorData rise = Segment(*verticalTransform, {0, height}, TimeSetting().speedTween);
    rise.OnFinish = [this] { SetMovingOrder(); };
    return rise;
}

RxTweenEnumeratorData DonutView::Drop(float from) {
    RxTweenEnumeratorData drop =
        Segment(*verticalTransform, {0, GetRightPositionY()}, TimeSetting().speedTweenDown);
    // The whole path is built before it runs, so the height that Segment reads may be the one
    // before the rise. The caller therefore passes the height at which the drop will start.
    drop.From = {0, from};
    drop.UseCurve = true;
    drop.Curve = TimeSetting().tweenDownCurve;
    drop.OnFinish = [this] { Land(); };
    return drop;
}

void DonutView::Run(std::vector<RxTweenEnumeratorData> path) {
    StopTween();
    // busy() reads this subscription, so a motion counts as busy only when it is started here.
    _tweenUpDown = OwnUntilDisabled(StartRoutine(VarnExtensions::RxTweenPath(std::move(path))));
}

void DonutView::Land() {
    _isUp = false;
    // Only the ring in the top slot asks for the check, as a tower is not full without it.
    if (sortIndex == kTowerHeight - 1) parent->CheckWin();
    RxAudioManager::Play(SoundEnum::TubeDown);
}

float DonutView::Height() const {
    return verticalTransform->LocalPosition().y;
}

bool DonutView::IsAt(float height) const {
    return std::abs(Height() - height) < kNearEnough;
}

float DonutView::GetMoveUpPositionY(int movingIndex) const {
    return topPosition + sortGapDistance * static_cast<float>(movingIndex);
}

void DonutView::ResetPosition() const {
    verticalTransform->SetLocalPosition({0, GetRightPositionY(), 0});
}

void DonutView::ResetPositionFloating(int sort) const {
    verticalTransform->SetLocalPosition({0, GetMoveUpPositionY(sort), 0});
}

void DonutView::EnableShadow(bool b) const {
    shadow->SetActive(b);
}

void DonutView::UpdateShadow() const {
    // Half way to the greatest height, the shadow is half way between its two places.
    shadow->SetLocalPosition(
        {Lerp(relativeShadowBottom, relativeShadowTop, Height() / _topTweenUpPosition), 0});
}

void DonutView::UpdateRendererSortingOrder() const {
    ringRenderer->sortingOrder = sortIndex + RENDERER_SORT_ORDER_ADD;
    frontRenderer->sortingOrder = sortIndex + FRONT_RENDERER_SORT_ORDER_ADD;
}

void DonutView::SetMovingOrder() const {
    // The bands keep later lifts apart: at moving index 13, slot 2 gets 32 as its base, and its
    // sprites 53 and 63. Index 20 is back at the lowest band, so the orders stay bounded.
    const int order = sortIndex + *_incrementMovingIndex % kMovingBands * kBandWidth;
    ringRenderer->sortingOrder = order + MOVING_RENDERER_SORT_ORDER_ADD;
    frontRenderer->sortingOrder = order + MOVING_FRONT_RENDERER_SORT_ORDER_ADD;
}

}  // namespace quoits

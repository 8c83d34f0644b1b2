#include "gameplay/water/tube_view.h"

#include <algorithm>

#include "animation/material_change.h"
#include "core/kernel.h"
#include "core/pool_manager.h"
#include "engine/reflect/describe.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rx/time.h"
#include "engine/scene/collider.h"
#include "foundation/tween_path.h"
#include "gameplay/game_root.h"
#include "gameplay/water/pour_controller.h"
#include "ui/bindings/binding_action.h"

namespace quoits {

QUOITS_TYPE(TubeView, BasePoolItem, hitCollider2D, waterColors, surfaceWaterBlend, pourController, upOffset,
            pourOffset, values, fillToOther, idleSortingOrder, sortingOrderComponents, materialChangeScript,
            toggleOnMoving, isBusy, startedPouring);

namespace {

constexpr int kMovingBands = 9;
constexpr int kBandWidth = 5;
constexpr int kFirstBand = 50;

const TimeSetting& Pace() {
    return GameRoot::Instance->timeSetting;
}

/// The pour rule: whether liquid of that colour may run onto these layers, which leave that much room. It is
/// asked at the tap, of the settled layers, and again on arrival, of those that will then be on top.
bool Takes(const std::vector<int>& layers, int room, int color) {
    return layers.empty() || (room > 0 && layers.back() == color);
}

}  // namespace

const SpriteSizeAndAnchor& TubeView::Liquid() const {
    return pourController->spriteSizeAndAnchor;
}

void TubeView::OnRent() {
    isBusy.Set(false);
    SetIdleOrder();
    hitCollider2D->SetEnabled(true);
    _pendingValues.clear();
    _fillingSources.clear();
    EnableFill(false);
    ShowStream(false);
    pourController->SetDegreeT(0);
}

void TubeView::SetParent(Transform& parent) {
    _parent = &parent;
    GetTransform().SetPosition(parent.Position());
}

void TubeView::SetupWater(std::vector<int> data) {
    values = std::move(data);
    UpdateColor();
}

void TubeView::UpdateColor() const {
    for (int slot = 0; slot < SizeOf(Liquid().renderers); ++slot) {
        SpriteRenderer& layer = *At(Liquid().renderers, slot);
        const int value = HasIndex(values, slot) ? values[slot] : 0;
        layer.SetActive(value != 0);
        if (value == 0) continue;
        layer.color = At(waterColors, value);
        At(Liquid().bottomRenderers, slot)->color = layer.color;
        At(Liquid().surfaceRenderers, slot)->color = *layer.color + surfaceWaterBlend;
    }
}

std::vector<int> TubeView::CountTopLayerSameColor(int maxCanTake) const {
    if (!ReadyToStartFill()) return {};
    return {values.end() - std::clamp(maxCanTake, 0, TopRunLength(values)), values.end()};
}

void TubeView::SetOrder(int origin) const {
    for (const Ref<SortingOrderComponent>& part : sortingOrderComponents) part->SetOrder(origin);
}

void TubeView::SetIdleOrder() const {
    SetOrder(idleSortingOrder);
    materialChangeScript->SetDefaultMaterial();
}

void TubeView::SetMovingOrder() const {
    int& band = *_incrementMovingIndex;
    band = (band + 1) % kMovingBands;
    SetOrder(idleSortingOrder + kFirstBand + band * kBandWidth);
    materialChangeScript->SetMaterial(band);
}

void TubeView::TweenUp() {
    Glide(upOffset);
}

void TubeView::TweenBack() {
    Log::Info("tween back");
    SetIdleOrder();
    Glide({});
}

void TubeView::Glide(Vec3 offset) {
    const RxTweenEnumeratorData glide{.Target = &GetTransform(),
                                      .From = GetTransform().Position(),
                                      .To = _parent->Position() + offset,
                                      .Duration = Pace().timeTweenUp,
                                      .Ease = EaseEnum::EaseInSine,
                                      .OnFinish = [this] { SetMovingOrder(); }};
    _tween.Dispose();
    _tween = OwnUntilDisabled(StartRoutine(VarnExtensions::RxTweenPath({glide})));
}

bool TubeView::CanFit(const TubeView& target) const {
    return Takes(target.values, target.CountEmpty(), values.empty() ? 0 : values.back());
}

bool TubeView::TryToPour(TubeView& target) {
    const bool fits = CanFit(target);
    Log::Info("Can Fit{}", fits);
    if (!fits) return false;
    // A lift that is cut short has yet to bring the tube to the front.
    if (!_tween.IsDisposed()) SetMovingOrder();
    _tween.Dispose();
    _pour.Dispose();
    _pour = OwnUntilDisabled(StartRoutine(PourRoutine(target)));
    return true;
}

Routine TubeView::PourRoutine(TubeView& target) {
    isBusy.Set(true);
    hitCollider2D->SetEnabled(false);
    Routine wayThere = Fly(target._parent, pourOffset, 0, PouringTilt());
    co_await wayThere;

    const int tilt = PouringTilt();
    const std::vector<int> run = CountTopLayerSameColor(target.CountEmpty());
    if (!run.empty() && target.Accepts(run.front())) {
        Routine flow = Flow(target, run);
        co_await flow;
    }

    Routine wayBack = Fly(_parent, {}, tilt, 0);
    co_await wayBack;
    SetIdleOrder();
    hitCollider2D->SetEnabled(true);
    isBusy.Set(false);
}

/// The slot is read in every frame, since a resize may move it.
Routine TubeView::Fly(Ref<Transform> slot, Vec3 offset, int fromTilt, int toTilt) {
    if (Pace().speedTween <= 0) throw ArgumentOutOfRangeError("speedTween");
    const Vec2 from = GetTransform().Position();
    const float atFullSpeed = glm::distance(from, Vec2(slot->Position() + offset)) / Pace().speedTween;
    Log::Info("{}", atFullSpeed);
    const float duration = std::max(Pace().minTimeMove, atFullSpeed);
    const auto place = [&](float progress) {
        GetTransform().SetPosition({Lerp(from, Vec2(slot->Position() + offset), progress), 0});
        pourController->SetDegreeT(Lerp(static_cast<float>(fromTilt), static_cast<float>(toTilt), progress));
    };
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        place(elapsed / duration);
        co_await NextFrame{};
    }
    place(1);
}

Routine TubeView::Flow(TubeView& target, std::vector<int> run) {
    Liquid().pouringLineInside->color = Liquid().pouringLineOutSide->color = At(waterColors, run.front());
    ShowStream(true);
    target.StartFilling(*this, run);

    const int tilt = PouringTilt();
    for (int layer = 0; layer < SizeOf(run); ++layer) {
        const float duration = Pace().fillOneLayerTime * At(Pace().timePouringEachScale, tilt + layer);
        for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
            fillToOther = static_cast<float>(layer) + elapsed / duration;
            pourController->SetDegreeT(static_cast<float>(tilt) + fillToOther);
            target.UpdateCurrentFill();
            co_await NextFrame{};
        }
    }

    values.resize(values.size() - run.size());
    UpdateColor();
    ShowStream(false);
    target.FinishPouring(*this, run);
    SubjectController::OnGameActionEvent->OnNext(GameActionEvent::SaveGame);
}

void TubeView::ShowStream(bool isOn) {
    startedPouring = isOn;
    fillToOther = 0;
    Liquid().pouringLineInside->SetActive(isOn);
    Liquid().pouringLineOutSide->SetActive(isOn);
    toggleOnMoving->OnChanged(isOn);
}

/// Whether liquid of that colour may run in at this moment.
bool TubeView::Accepts(int color) const {
    const std::vector<int>& top = _pendingValues.empty() ? values : _pendingValues;
    return !isBusy.Value() && Takes(top, CountEmpty(), color);
}

void TubeView::StartFilling(TubeView& source, const std::vector<int>& run) {
    _pendingValues.insert(_pendingValues.end(), run.begin(), run.end());
    _fillingSources.emplace_back(&source);
    EnableFill(true);
}

/// Takes over only what `source` has brought: the other pending layers are still in the tubes that pour them.
void TubeView::FinishPouring(TubeView& source, const std::vector<int>& run) {
    std::erase(_fillingSources, Ref(&source));
    _pendingValues.resize(_pendingValues.size() - run.size());
    values.insert(values.end(), run.begin(), run.end());
    EnableFill(false);
    UpdateCurrentFill();
    UpdateColor();
    if (!IsFullAndSameColor()) return;
    StaticGameConfigs::PoolManager()->GetEffectPool(EffectEnum::BombExplode)->Rent(GetTransform().Position());
    GameRoot::Instance->CheckWin();
}

void TubeView::EnableFill(bool enable) {
    if (enable ? _fillEnabled : !_fillingSources.empty()) return;
    _fillEnabled = enable;
    Liquid().fillUpRenderer->SetActive(enable);
    if (enable) {
        UpdateFillColor();
    } else {
        UpdateColor();
    }
}

void TubeView::UpdateFillColor() const {
    const Color color = At(waterColors, At(_pendingValues, 0));
    Liquid().fillUpRenderer->color = Liquid().fillUpBottomRenderers->color = color;
    Liquid().fillUpSurfaceRenderer->color = Liquid().fillUpWaveRenderer->color = color + surfaceWaterBlend;
}

void TubeView::UpdateCurrentFill() const {
    float filled = 0;
    for (const Ref<TubeView>& source : _fillingSources) filled += source->fillToOther;
    Liquid().UpdateWaveFill(values, filled);
}

}  // namespace quoits

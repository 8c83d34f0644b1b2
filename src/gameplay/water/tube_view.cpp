/*
 * Carries a tube through a pour: it lifts, flies to the target, lets its layers run and flies
 * home, as routines that go on over many frames. The source moves its `fillToOther` forward in
 * each frame of the flow, and the target adds up that of all its `_fillingSources`, so several
 * tubes can pour into one at once. The game in play is told when a flow starts and when it ends,
 * and the settled layers are redrawn from it. `isBusy` and the collider keep a tube that is under
 * way out of other moves.
 */
#include "gameplay/water/tube_view.h"

#include <algorithm>
#include <array>
#include <span>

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
            pourOffset, fillToOther, idleSortingOrder, sortingOrderComponents, materialChangeScript,
            toggleOnMoving, isBusy, startedPouring);

namespace {

// Moving tubes are drawn at 50, 55 and so on up to 90 above the idle order. Parts whose `add` runs
// from 0 to 4 stay within their band and do not mix with those of the next tube.
constexpr int kMovingBands = 9;
constexpr int kBandWidth = 5;
constexpr int kFirstBand = 50;

const TimeSetting& Pace() {
    return GameRoot::Instance->timeSetting;
}

/// The colours of a tube's layers, bottom first, without a vector to allocate in each frame of a pour.
struct LayerColours {
    explicit LayerColours(puzzle::Tower tube) : count(tube.Count()) {
        for (int slot = 0; slot < count; ++slot) colours.at(slot) = tube.ColourAt(slot);
    }
    // The span points into this object, so it must not outlive it. A temporary lasts just long
    // enough for the call that it is passed to.
    std::span<const int> Span() const { return std::span(colours).first(count); }

    std::array<int, kTowerHeight> colours{};
    int count;
};

}  // namespace

const SpriteSizeAndAnchor& TubeView::Liquid() const {
    return pourController->spriteSizeAndAnchor;
}

void TubeView::OnRent() {
    isBusy.Set(false);
    SetIdleOrder();
    hitCollider2D->SetEnabled(true);
    // Until it is given a tube of the game that is laid out now.
    _values = {};
    // Must come before `EnableFill(false)`, which does nothing while a source is left. A pour that
    // was cut off may have left one.
    _fillingSources.clear();
    EnableFill(false);
    ShowStream(false);
    pourController->SetDegreeT(0);
}

void TubeView::SetParent(Transform& parent) {
    // Is the tube's home, which lifts and flights measure from, so it must be set before the first
    // of them.
    _parent = &parent;
    GetTransform().SetPosition(parent.Position());
}

void TubeView::SetupWater(puzzle::TubeInPlay tube) {
    _values = tube;
    UpdateColor();
}

puzzle::TubesInPlay& TubeView::Game() const {
    if (!_values.game) throw Error("the tube is in no game");
    return *_values.game;
}

void TubeView::UpdateColor() const {
    const puzzle::Tower layers = _values.Layers();
    for (int slot = 0; slot < SizeOf(Liquid().renderers); ++slot) {
        SpriteRenderer& layer = *At(Liquid().renderers, slot);
        const int value = layers.ColourAt(slot);
        layer.SetActive(value != 0);
        // Colour 0 stands for no layer, so it is never looked up in `waterColors`.
        if (value == 0) continue;
        layer.color = At(waterColors, value);
        At(Liquid().bottomRenderers, slot)->color = layer.color;
        At(Liquid().surfaceRenderers, slot)->color = *layer.color + surfaceWaterBlend;
    }
}

std::vector<int> TubeView::CountTopLayerSameColor(int maxCanTake) const {
    if (!_values.game) return {};
    return std::vector(_values.game->RunOf(_values.index, maxCanTake), _values.Layers().Top());
}

void TubeView::SetOrder(int origin) const {
    for (const Ref<SortingOrderComponent>& part : sortingOrderComponents) part->SetOrder(origin);
}

void TubeView::SetIdleOrder() const {
    SetOrder(idleSortingOrder);
    materialChangeScript->SetDefaultMaterial();
}

void TubeView::SetMovingOrder() const {
    // The counter is shared by the tubes and wraps after nine, so the tenth to move gets the band
    // of the first. The same number picks the material, which keeps order and material in step.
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
    // The old glide goes first, or two of them would set the position in the same frames.
    _tween.Dispose();
    _tween = OwnUntilDisabled(StartRoutine(VarnExtensions::RxTweenPath({glide})));
}

bool TubeView::CanFit(const TubeView& target) const {
    if (!_values.game || _values.game != target._values.game) return false;
    return _values.game->Takes(target._values.index, _values.Layers().Top());
}

bool TubeView::TryToPour(TubeView& target) {
    const bool fits = CanFit(target);
    Log::Info("Can Fit{}", fits);
    if (!fits) return false;
    // A lift that is cut short has yet to bring the tube to the front.
    if (!_tween.IsDisposed()) SetMovingOrder();
    // The flight sets the position from now on, so the glide has to end.
    _tween.Dispose();
    _pour.Dispose();
    _pour = OwnUntilDisabled(StartRoutine(PourRoutine(target)));
    return true;
}

Routine TubeView::PourRoutine(TubeView& target) {
    // The tube stays busy and out of reach until the end of this routine. A pour that is cut off
    // never gets there, which is why `OnRent` resets both as well.
    isBusy.Set(true);
    hitCollider2D->SetEnabled(false);
    Routine wayThere = Fly(target._parent, pourOffset, 0, PouringTilt());
    co_await wayThere;

    const int tilt = PouringTilt();
    // A tube that has set out to pour takes nothing, from the tap until it is back.
    if (!target.isBusy.Value() && Game().StartPour({_values.index, target._values.index}) > 0) {
        // `CanFit` held at the tap, but other tubes may have filled the target during the flight,
        // so the game is asked again on arrival. If it grants nothing, the tube goes home with
        // what it has.
        Routine flow = Flow(target);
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
    // The speed is a divisor in the next step.
    if (Pace().speedTween <= 0) throw ArgumentOutOfRangeError("speedTween");
    const Vec2 from = GetTransform().Position();
    const float atFullSpeed = glm::distance(from, Vec2(slot->Position() + offset)) / Pace().speedTween;
    Log::Info("{}", atFullSpeed);
    // At a speed of 10, a way of 20 units takes 2 seconds. One of 5 would take 0.5, which a
    // `minTimeMove` of 1.25 raises to 1.25.
    const float duration = std::max(Pace().minTimeMove, atFullSpeed);
    const auto place = [&](float progress) {
        GetTransform().SetPosition({Lerp(from, Vec2(slot->Position() + offset), progress), 0});
        pourController->SetDegreeT(Lerp(static_cast<float>(fromTilt), static_cast<float>(toTilt), progress));
    };
    // Time starts at one frame's length, so the tube moves at once. The loop stops short of the
    // end, and the last `place(1)` puts the tube exactly there, even if one frame outlasts the
    // whole flight.
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        place(elapsed / duration);
        co_await NextFrame{};
    }
    place(1);
}

Routine TubeView::Flow(TubeView& target) {
    // The colour is read now, while the layers that will run are still this tube's.
    Liquid().pouringLineInside->color = Liquid().pouringLineOutSide->color =
        At(waterColors, _values.Layers().Top());
    // Also sets `fillToOther` back to 0, before the target begins to add it up.
    ShowStream(true);
    target.StartFilling(*this);

    const int tilt = PouringTilt();
    const int layers = Game().Outgoing(_values.index);
    for (int layer = 0; layer < layers; ++layer) {
        // From tilt 1 with two layers to pour, the durations use entries 1 and 2, and the tilt
        // runs from 1 towards 3. A duration of 0 skips the inner loop, so nothing is divided by
        // it.
        const float duration = Pace().fillOneLayerTime * At(Pace().timePouringEachScale, tilt + layer);
        for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
            fillToOther = static_cast<float>(layer) + elapsed / duration;
            pourController->SetDegreeT(static_cast<float>(tilt) + fillToOther);
            target.UpdateCurrentFill();
            co_await NextFrame{};
        }
    }

    // The game moves the layers first, since both tubes are redrawn from it below. The save comes
    // last and so holds the finished pour.
    Game().EndPour(_values.index);
    UpdateColor();
    ShowStream(false);
    target.FinishPouring(*this);
    SubjectController::OnGameActionEvent->OnNext(GameActionEvent::SaveGame);
}

void TubeView::ShowStream(bool isOn) {
    startedPouring = isOn;
    fillToOther = 0;
    Liquid().pouringLineInside->SetActive(isOn);
    Liquid().pouringLineOutSide->SetActive(isOn);
    toggleOnMoving->OnChanged(isOn);
}

void TubeView::StartFilling(TubeView& source) {
    _fillingSources.emplace_back(&source);
    EnableFill(true);
}

/// Shows what `source` has brought, which the game in play has made this tube's: the other layers that are
/// running in are still in the tubes that pour them.
void TubeView::FinishPouring(TubeView& source) {
    // The source leaves the list first, so that `EnableFill` can tell whether another one is still
    // pouring.
    std::erase(_fillingSources, Ref(&source));
    EnableFill(false);
    // Say the tube held 1 layer while one source had brought 2 and another 0.5. It now holds 3
    // with 0.5 coming in, so the surface stays where it was.
    UpdateCurrentFill();
    // Is needed even after `EnableFill`, which returns early and redraws nothing while another
    // source pours.
    UpdateColor();
    if (!IsFullAndSameColor()) return;
    StaticGameConfigs::PoolManager()->GetEffectPool(EffectEnum::BombExplode)->Rent(GetTransform().Position());
    GameRoot::Instance->CheckWin();
}

void TubeView::EnableFill(bool enable) {
    // Turning it on twice changes nothing, so the first source sets the colour for those that join
    // it. Turning it off waits for the last source to leave.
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
    const Color color = At(waterColors, _values.Incoming().Top());
    Liquid().fillUpRenderer->color = Liquid().fillUpBottomRenderers->color = color;
    Liquid().fillUpSurfaceRenderer->color = Liquid().fillUpWaveRenderer->color = color + surfaceWaterBlend;
}

void TubeView::UpdateCurrentFill() const {
    float filled = 0;
    // Each source calls this in its own frames, so the sum is made afresh and not added to.
    // Without sources it is 0, and the incoming body has no height.
    for (const Ref<TubeView>& source : _fillingSources) filled += source->fillToOther;
    Liquid().UpdateWaveFill(LayerColours(_values.Layers()).Span(), filled);
}

}  // namespace quoits

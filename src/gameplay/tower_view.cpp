/*
 * Draws a tower of the game in play and turns a selection into a move. `TweenUp` stores the top
 * run, and `TryToPour` uses it to pick the rings, dresses the target's own ring views to match
 * them, and only then has the game make the move. Slots are worked out from the game's counts, so
 * a ring must be picked before the game changes. `CheckWin` follows once a ring has landed, and
 * sets off what a finished tower shows.
 */
#include "gameplay/tower_view.h"

#include <algorithm>

#include "core/kernel.h"
#include "core/pool_manager.h"
#include "engine/reflect/describe.h"
#include "engine/scene/collider.h"
#include "foundation/timing.h"
#include "gameplay/donut_view.h"
#include "gameplay/game_root.h"
#include "services/vibration.h"
#include "ui/bindings/toggle_actions.h"

namespace quoits {

QUOITS_TYPE(TowerView, BasePoolItem, donutViews, hitCollider2D, onFinish, shadow, validHintTut, isBusy);

namespace {

constexpr int kSelectMilliseconds = 50;
constexpr int kFinishMilliseconds = 20;
constexpr float kFireworkDelay = 0.5F;

bool TopRingLeads() {
    // Any value but 1 lets the lowest ring lead. `TweenUp` and `TryToPour` both read it, so it
    // must not change between them.
    return *TowerView::MovingCode == 1;
}

}  // namespace

GameRoot& TowerView::GameRoot() {
    return *quoits::GameRoot::Instance;
}

const TimeSetting& TowerView::TimeSetting() {
    return GameRoot().timeSetting;
}

void TowerView::Register() {
    BasePoolItem::Register();
    for (const Ref<DonutView>& ring : donutViews) ring->parent = this;
    Own(SubjectController::OnWaveEvent->Subscribe([this](WaveEvent event) {
        if (event == WaveEvent::Firework) TurnOffShadow();
    }));
}

void TowerView::OnRent() {
    isBusy.Set(false);
    hitCollider2D->SetEnabled(true);
    for (int slot = 0; slot < kTowerHeight; ++slot) {
        Ring(slot).sortIndex = slot;
        Ring(slot).OnRent();
        Ring(slot).ResetPosition();
    }
    onFinish->OnChanged(false);
    SetActiveHint(false);
    shadow->SetActive(true);
}

void TowerView::SetParent(const Transform& parent) const {
    GetTransform().SetPosition(parent.Position());
}

void TowerView::SetupWater(puzzle::TowerInPlay tower) {
    _values = tower;
    UpdateColor();
    LidFall();
}

void TowerView::UpdateColor() const {
    const puzzle::Tower rings = _values.Rings();
    for (int slot = 0; slot < kTowerHeight; ++slot) {
        Ring(slot).SetActive(slot < rings.Count());
        // Slots above the top ring are hidden and keep their old colour until they are set up
        // again.
        if (slot < rings.Count()) Ring(slot).Setup(rings.ColourAt(slot));
    }
}

DonutView& TowerView::Ring(int slot) const {
    return *At(donutViews, slot);
}

std::vector<int> TowerView::CountTopLayerSameColor() const {
    const puzzle::Tower rings = _values.Rings();
    // The parentheses matter: a run of 3 in colour 5 gives {5, 5, 5}, where braces would give the
    // two numbers {3, 5}.
    return std::vector(rings.TopRun(), rings.Top());
}

bool TowerView::AnyBusy() const {
    return std::ranges::any_of(donutViews, &DonutView::busy);
}

void TowerView::TweenUp() {
    Vibration::Vibrate(kSelectMilliseconds);
    DonutView::IncreaseMovingIndex();
    _topValues = CountTopLayerSameColor();
    // With 3 rings and a top run of 2, the top ring alone lifts from slot 2, or slots 1 and 2 lift
    // with turns 0 and 1.
    const int lifted = TopRingLeads() ? 1 : SizeOf(_topValues);
    for (int i = 0; i < lifted; ++i) Ring(CountValues() - lifted + i).TweenUp(i);
}

void TowerView::TweenBack() const {
    // Rings that never lifted are sent too, so this works for both ways of lifting.
    for (int slot = 0; slot < CountValues(); ++slot) Ring(slot).TweenDown(0);
}

Fit TowerView::CanFit(const TowerView& targetTube) const {
    // An index means something only within its own game, so towers of two games, or of none,
    // refuse each other.
    if (!_values.game || _values.game != targetTube._values.game) return Fit::Refused;
    return _values.game->FitOf({_values.index, targetTube._values.index});
}

bool TowerView::TryToPour(TowerView& target) {
    if (CanFit(target) == Fit::Refused) return false;

    // Take 4 rings with a run of 3, and room for 2. Then `moved` is 2, `lowestOfRun` 1 and
    // `lowestMoved` 2: slots 2 and 3 leave, in the order that `MovingCode` sets, and slot 1 drops
    // back.
    const int moved = std::min(SizeOf(_topValues), target.CountEmpty());
    const int lowestOfRun = CountValues() - SizeOf(_topValues);
    const int lowestMoved = CountValues() - moved;
    for (int turn = 0; turn < moved; ++turn) {
        DonutView& ring = Ring(TopRingLeads() ? CountValues() - 1 - turn : lowestMoved + turn);
        // The target copies the ring's colour and position, so this comes before the ring returns.
        target.ReceiveDonut(ring, turn);
        ring.Return();
    }
    for (int slot = lowestOfRun; slot < lowestMoved; ++slot) Ring(slot).TweenDown(slot - lowestOfRun);
    // With 2 rings in the target, turns 0 and 1 went to slots 2 and 3. Had the game moved them
    // already, its count of 4 would have sent them to 4 and 5.
    const Fit fit = _values.game->Make({_values.index, target._values.index});

    // The hint goes first, so that one write holds both it and the move.
    if (fit == Fit::ByHint) GameRoot().RemoveHint(0);
    SubjectController::OnGameActionEvent->OnNext(GameActionEvent::SaveGame);
    return true;
}

void TowerView::ReceiveDonut(const DonutView& copyFrom, int count) {
    const int color = copyFrom.colorValue.Value();
    DonutView& ring = Ring(CountValues() + count);
    ring.SetActive(true);
    ring.Setup(color);
    ring.CopyPositionThenMoveBack(copyFrom, count);
}

void TowerView::CheckWin() {
    // Comes before the early return, so that the finished mark is right for an unfinished tower as
    // well.
    LidFall();
    // Once the level is won, the celebration has set off every finished tower, this one too.
    if (!IsFullAndSameColor() || GameRoot().CheckWin() || !GameRoot().IsUndecided()) return;
    TriggerFirework();
    Vibration::Vibrate(kFinishMilliseconds);
    RxAudioManager::Play(SoundEnum::TubeFilled);
}

void TowerView::TriggerFirework() {
    if (CountEmpty() > 0) return;
    // The timer belongs to the tower until it is disabled, so no effect appears over a tower that
    // has been put away.
    OwnUntilDisabled(VarnExtensions::Timer(kFireworkDelay, [this] {
        GameRoot().poolManager->GetEffectPool(EffectEnum::BombExplode)->Rent(GetTransform().Position());
    }));
}

void TowerView::TurnOffShadow() const {
    shadow->SetActive(false);
    for (const Ref<DonutView>& ring : donutViews) ring->EnableShadow(false);
}

void TowerView::LidFall() const {
    onFinish->OnChanged(IsFullAndSameColor());
}

void TowerView::SetHintValid(int value) const {
    validHintTut->OnChanged(_values.Rings().Accepts(value));
}

void TowerView::SetActiveHint(bool turnOn) const {
    validHintTut->SetActive(turnOn);
}

}  // namespace quoits

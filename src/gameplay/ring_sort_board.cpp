#include "gameplay/ring_sort_board.h"

#include <algorithm>

#include "animation/tween_scripts.h"
#include "core/audio_manager.h"
#include "core/kernel.h"
#include "engine/ports/input.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/button.h"
#include "foundation/picking.h"
#include "foundation/timing.h"
#include "gameplay/camera_setup.h"
#include "gameplay/donut_view.h"
#include "gameplay/game_root.h"
#include "ui/localize.h"

namespace quoits {

QUOITS_TYPE(RingSortBoard, SortingGameBoard, container, towerTemplate, btnAddTube, hand, indicateClick,
            tutorialInstructionText);

namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

// The indexes of the two levels that teach.
constexpr int kHandLevel = 0;
constexpr int kMarkerLevel = 1;

/// The messages of `tutorialInstructionText`.
enum Instruction { kPickTower, kPutRingsDown, kMatchColors };

constexpr float kHandDelay = 0.25F;
constexpr float kHandSeconds = 0.5F;
constexpr float kIndicatorDelay = 0.5F;

TweenOnEnable& BeckoningOf(const Transform& hand) {
    return hand.Child(0).RequireComponent<TweenOnEnable>();
}

}  // namespace

void RingSortBoard::Register() {
    TowerBoard::Register();
    _pool.emplace(towerTemplate, container, container);
    btnAddTube->SetActive(false);
    Own(cameraSetup->OnRearranged().Subscribe([this] {
        PlaceOnSlots(Towers());
        PlaceHand();
    }));
}

void RingSortBoard::KernelLoadedRegister() {
    TowerBoard::KernelLoadedRegister();
    Own(GameRoot::Kernel().hintEnable.Subscribe([this](bool on) { _play.SetHintMode(on); }));
}

void RingSortBoard::OnKernelLoaded() {
    TowerBoard::OnKernelLoaded();
    Own(btnAddTube->OnClick().Subscribe([this] {
        RxAudioManager::AudioClickButton();
        // The offer ends with its level. Taken after the winning move, the tower would wait for the next one,
        // as boosters that were earned do.
        if (controller->IsUndecided())
            SubjectController::OnProductEvent->OnNext(Product(ProductAction::AddMoreTube, 0, 1));
        indicateClick->SetActive(false);
    }));
}

bool RingSortBoard::CanShowColor(int color) const {
    return At(towerTemplate->donutViews, 0)->CanShow(color);
}

/// Hint mode is not saved, and hints may be earned at any time, so any move may have been made by one.
bool RingSortBoard::FollowsByOneMove(const Level& before, const Level& after, bool spareGranted) const {
    puzzle::GameInPlay game;
    game.LayOut(LaidOut(before, spareGranted), spareGranted);
    game.SetHintMode(true);
    return game.MoveTo(puzzle::Board(LaidOut(after, spareGranted))).has_value();
}

void RingSortBoard::Clear() {
    TowerBoard::Clear();
    _play.LayOut({}, false);
    _tutorialStep = TutorialStep::Done;
}

void RingSortBoard::InitData(const Level& state) {
    Clear();
    _play.LayOut(ArrangeSlots(state), Game().moreTubeAdded);
    for (int index = 0; index < _play.OnBoard().TowerCount(); ++index) {
        _pool->Rent()->SetupWater({&_play, index});
    }
    PlaceOnSlots(Towers());
    if (CanGuideFirstMove()) _tutorialStep = TutorialStep::PickFirst;
    CheckTut(nullptr, nullptr);
}

Level RingSortBoard::GetCurrentState() const {
    return StateOf(_play);
}

void RingSortBoard::TriggerWinFx() {
    RxAudioManager::Play(SoundEnum::BoardFinish);
    std::ranges::for_each(Towers(), &TowerView::TriggerFirework);
}

void RingSortBoard::StartGameEffect() {
    std::ranges::for_each(Towers(), &TowerView::DropDown);
}

Subscription RingSortBoard::InputHandle() {
    return EachInputOfPlay([this] {
        if (kDebugBuild && Use<Input>().IsHeld(PointerButton::Secondary)) FreezeTowerUnderPointer();
        if (!IsPressed()) return;
        if (const Ref<TowerView> tube = TowerUnderPointer()) OnTap(*tube);
    });
}

Ref<TowerView> RingSortBoard::TowerUnderPointer() const {
    return VarnExtensions::RayCast<TowerView>(PointerPosition());
}

/// For looking at a motion half way.
void RingSortBoard::FreezeTowerUnderPointer() const {
    Log::Info("Stop");
    if (const Ref<TowerView> tower = TowerUnderPointer())
        std::ranges::for_each(tower->donutViews, &DonutView::StopTween);
}

void RingSortBoard::OnTap(TowerView& tube) {
    if (GuidedTower() && GuidedTower() != &tube) return;
    if (tube.AnyBusy() || tube.IsFullAndSameColor()) return;
    if (_current == &tube) return Deselect();
    if (_current && TryMoveTo(tube)) return;
    if (_current) Deselect();
    if (tube.ReadyToStartFill()) Select(tube);
}

void RingSortBoard::Select(TowerView& tube) {
    CheckTut(nullptr, &tube);
    _current = &tube;
    tube.TweenUp();
    RxAudioManager::Play(SoundEnum::SelectTube);
}

void RingSortBoard::Deselect() {
    std::exchange(_current, nullptr)->TweenBack();
    ShowMarkers(nullptr);
}

bool RingSortBoard::TryMoveTo(TowerView& tube) {
    if (!_current->TryToPour(tube)) return false;
    CheckTut(std::exchange(_current, nullptr), &tube);
    RxAudioManager::Play(SoundEnum::TubeFlying);
    return true;
}

void RingSortBoard::CheckTut(Ref<TowerView> current, Ref<TowerView> tube) {
    if (tube && tube == GuidedTower()) {
        AdvanceHand();
    } else {
        PlaceHand();
    }
    ShowInstruction();
    ShowMarkers(!current && GameRoot::CurrentLevel() == kMarkerLevel ? tube : nullptr);
    OfferFreeSpare();
}

/// The hand allows one move only. On a board that is under way, or not the one it was made for, that would
/// leave the player stuck.
bool RingSortBoard::CanGuideFirstMove() const {
    if (GameRoot::CurrentLevel() != kHandLevel || !Game().states.empty() || SizeOf(Towers()) < 2)
        return false;
    return _play.FitOf({0, 1}) == Fit::Normal;
}

/// The tower that the hand points at, and the only one that takes a tap; unset when the player is free.
Ref<TowerView> RingSortBoard::GuidedTower() const {
    if (_tutorialStep == TutorialStep::Done) return nullptr;
    return At(Towers(), _tutorialStep == TutorialStep::PickFirst ? 0 : 1);
}

void RingSortBoard::AdvanceHand() {
    if (_tutorialStep == TutorialStep::PickSecond) {
        _tutorialStep = TutorialStep::Done;
        return PlaceHand();
    }
    _tutorialStep = TutorialStep::PickSecond;
    BeckoningOf(*hand).StopTween();
    Tweens::Move(*hand, GuidedTower()->GetTransform().Position(), kHandSeconds)
        .SetDelay(kHandDelay)
        .OnComplete([hand = hand] { BeckoningOf(*hand).StartTween(); });
}

void RingSortBoard::PlaceHand() const {
    Tweens::Kill(*hand);
    // Being switched on is what starts it beckoning again.
    hand->SetActive(false);
    if (!GuidedTower()) return;
    hand->SetPosition(GuidedTower()->GetTransform().Position());
    hand->SetActive(true);
}

void RingSortBoard::ShowInstruction() const {
    const bool teachesRule = GameRoot::CurrentLevel() == kMarkerLevel;
    tutorialInstructionText->SetActive(teachesRule || GuidedTower());
    if (teachesRule) {
        tutorialInstructionText->ApplyCurrentLanguage(kMatchColors);
    } else if (GuidedTower()) {
        tutorialInstructionText->ApplyCurrentLanguage(
            _tutorialStep == TutorialStep::PickFirst ? kPickTower : kPutRingsDown);
    }
}

/// Marks on every other tower whether the rings of `selected` may go there; without one, hides the marks.
void RingSortBoard::ShowMarkers(Ref<TowerView> selected) const {
    for (const Ref<TowerView>& tower : Towers()) {
        tower->SetActiveHint(selected && tower != selected);
        if (selected) tower->SetHintValid(selected->LastValue(-1));
    }
}

void RingSortBoard::OfferFreeSpare() {
    const bool offered = GameRoot::CurrentLevel() == GameRoot::kFreeSpareLevel && !Game().moreTubeAdded;
    btnAddTube->SetActive(offered);
    if (!offered) {
        _indicatorDelay.Dispose();
        indicateClick->SetActive(false);
    } else if (_indicatorDelay.IsDisposed()) {
        _indicatorDelay = Own(VarnExtensions::Timer(kIndicatorDelay, [this] {
            indicateClick->SetPosition(btnAddTube->GetTransform().Position());
            indicateClick->SetActive(true);
        }));
    }
}

}  // namespace quoits

#pragma once

#include "gameplay/sorting_game_board.h"
#include "gameplay/tower_view.h"

namespace quoits {

class Button;
class LocalizeRichText;

/// The board of this game: towers of rings, moved by two taps. It also guides a new player, with a hand in
/// the first level, markers in the second, and a pointer at the free spare tower.
class RingSortBoard final : public TowerBoard<TowerView> {
public:
    /// The parent of the towers.
    Ref<Transform> container;
    Ref<TowerView> towerTemplate;
    /// Grants the free spare tower.
    Ref<Button> btnAddTube;
    /// Its first child has the `TweenOnEnable` that makes it beckon.
    Ref<Transform> hand;
    /// Draws the eye to `btnAddTube`.
    Ref<Transform> indicateClick;
    /// Its messages: pick a tower, put the rings down, and the rule.
    Ref<LocalizeRichText> tutorialInstructionText;

    /// The game in play, which the towers draw.
    const puzzle::GameInPlay& Play() const { return _play; }

    void Clear() override;
    void InitData(const Level& state) override;
    Subscription InputHandle() override;
    Level GetCurrentState() const override;
    bool IsWin() const override { return _play.IsWon(); }
    void TriggerWinFx() override;
    void StartGameEffect() override;

    /// Brings the guides up to date. `tube` is the tower that was tapped and `current` the one that was
    /// selected then; after a layout there is neither.
    void CheckTut(Ref<TowerView> current, Ref<TowerView> tube);

private:
    /// How far the player has followed the hand. Outside the first level it is `Done`.
    enum class TutorialStep { PickFirst, PickSecond, Done };

    void Register() override;
    void KernelLoadedRegister() override;
    void OnKernelLoaded() override;
    bool CanShowColor(int color) const override;
    bool FollowsByOneMove(const Level& before, const Level& after, bool spareGranted) const override;

    Ref<TowerView> TowerUnderPointer() const;
    void FreezeTowerUnderPointer() const;
    void OnTap(TowerView& tube);
    void Select(TowerView& tube);
    void Deselect();
    bool TryMoveTo(TowerView& tube);

    bool CanGuideFirstMove() const;
    Ref<TowerView> GuidedTower() const;
    void AdvanceHand();
    void PlaceHand() const;
    void ShowInstruction() const;
    void ShowMarkers(Ref<TowerView> selected) const;
    void OfferFreeSpare();

    /// Its address stays as it is laid out again, for the towers keep it.
    puzzle::GameInPlay _play;
    TutorialStep _tutorialStep = TutorialStep::Done;
    Subscription _indicatorDelay;
};

}  // namespace quoits

#pragma once

#include "gameplay/sorting_game_board.h"
#include "gameplay/water/tube_view.h"

namespace quoits {

/// Plays the same levels as tubes of liquid that are poured into one another. It has no guides and no hint.
/// `playtest --assets tests/fixtures/water` puts it in the ring board's place.
class WaterSortGameBoard final : public TowerBoard<TubeView> {
public:
    /// The parent of the tubes.
    Ref<Transform> container;
    Ref<TubeView> tubeTemplate;

    /// The game in play, which the tubes draw.
    const puzzle::TubesInPlay& Play() const { return _play; }

    void Clear() override;
    void InitData(const Level& state) override;
    Subscription InputHandle() override;
    Level GetCurrentState() const override;
    bool IsWin() const override { return _play.IsWon(); }
    void TriggerWinFx() override {}
    void StartGameEffect() override {}

private:
    void Register() override;
    bool CanShowColor(int color) const override;
    bool FollowsByOneMove(const Level& before, const Level& after, bool spareGranted) const override;

    void OnTap(TubeView& tube);

    /// Its address stays as it is laid out again, for the tubes keep it.
    puzzle::TubesInPlay _play;
};

}  // namespace quoits

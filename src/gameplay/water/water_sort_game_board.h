#pragma once

#include <optional>
#include <vector>

#include "core/pools.h"
#include "gameplay/sorting_game_board.h"
#include "gameplay/water/tube_view.h"

namespace quoits {

/// Plays the same levels as tubes of liquid that are poured into one another. It has no guides and no hint.
/// `playtest --assets tests/fixtures/water` puts it in the ring board's place.
class WaterSortGameBoard final : public SortingGameBoard {
public:
    /// The parent of the tubes.
    Ref<Transform> container;
    Ref<TubeView> tubeTemplate;

    /// The tubes, in board order. Good until the board is laid out again.
    const std::vector<Ref<TubeView>>& Towers() const { return _tubePool.value().ActiveItems; }
    /// Unset when no tube is held up.
    Ref<TubeView> Selected() const { return _current; }
    bool AnyBusy() const;

    void Clear() override;
    void InitData(const Level& state) override;
    Subscription InputHandle() override;
    Level GetCurrentState() const override { return StateOf(Towers()); }
    bool Undo() override { return UndoUnless(AnyBusy()); }
    bool IsWin() const override { return IsSorted(Towers()); }
    void TriggerWinFx() override {}
    void StartGameEffect() override {}

private:
    void Register() override;
    bool CanShowColor(int color) const override;

    void OnTap(TubeView& tube);

    std::optional<ViewPool<TubeView>> _tubePool;
    Ref<TubeView> _current;
};

}  // namespace quoits

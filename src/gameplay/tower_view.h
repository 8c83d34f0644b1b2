#pragma once

#include <vector>

#include "core/pools.h"
#include "engine/base/static.h"
#include "engine/rx/reactive_property.h"
#include "gameplay/level.h"
#include "puzzle/game_in_play.h"

namespace quoits {

class BaseToggleBindingAction;
class Collider2D;
class DonutView;
class GameRoot;
class ToggleBindingSpriteChange;
struct TimeSetting;

using puzzle::Fit;

/// A tower of the ring board. It draws a tower of the board's game in play, which a move changes at once; the
/// ring views catch up over the next frames.
class TowerView final : public BasePoolItem {
public:
    /// 1: only the top ring lifts, and a run leaves top first. 0: all of it lifts, and the lowest leads.
    static inline Static<int> MovingCode{1};

    /// One for each slot, from the bottom.
    std::vector<Ref<DonutView>> donutViews;
    Ref<Collider2D> hitCollider2D;
    /// Is on while the tower is finished.
    Ref<BaseToggleBindingAction> onFinish;
    Ref<SceneObject> shadow;
    /// The guide's marker of whether the selected rings may come here.
    Ref<ToggleBindingSpriteChange> validHintTut;
    /// For a scene's own use, and false after renting. Whether rings are moving is `AnyBusy`.
    BoolReactiveProperty isBusy;

    static quoits::GameRoot& GameRoot();
    static const quoits::TimeSetting& TimeSetting();

    /// The colours of its rings, bottom first.
    std::vector<int> GetValues() const { return _values.Rings().Rings(); }
    int CountValues() const { return _values.Rings().Count(); }
    int CountEmpty() const { return _values.Rings().Room(); }
    bool ReadyToStartFill() const { return !_values.Rings().IsEmpty(); }
    /// The top colour.
    int LastValue(int defaultValue) const {
        return ReadyToStartFill() ? _values.Rings().Top() : defaultValue;
    }
    /// The rings of the top colour that lie together on top.
    std::vector<int> CountTopLayerSameColor() const;
    bool IsFullAndSameColor() const { return _values.Rings().IsFinished(); }
    bool AnyBusy() const;

    void OnRent() override;
    /// Stands the tower on a slot of the layout.
    void SetParent(const Transform& parent) const;
    /// Draws that tower of the game in play, at rest.
    void SetupWater(puzzle::TowerInPlay tower);
    void UpdateColor() const;

    /// Selects its top run.
    void TweenUp();
    void TweenBack() const;

    /// The rule of the game in play, hint mode included.
    Fit CanFit(const TowerView& targetTube) const;
    /// Moves as much of the selected run as fits and has the game stored, unless the rule refuses.
    bool TryToPour(TowerView& target);
    /// Sends a ring of the move on its way into this tower. `count` is the ring's turn in the move, which the
    /// game in play has yet to be told of.
    void ReceiveDonut(const DonutView& copyFrom, int count);
    /// For a ring that has landed in the top slot.
    void CheckWin();

    /// Sets a firework off over a full tower after a moment, unless the board is laid out again first.
    void TriggerFirework();
    void TurnOffShadow() const;
    /// Shows whether it is finished.
    void LidFall() const;
    /// Towers have no entrance effect.
    void DropDown() const {}

    /// Makes the marker tell whether rings of the colour `value` may come here without the hint.
    void SetHintValid(int value) const;
    void SetActiveHint(bool turnOn) const;

private:
    void Register() override;

    DonutView& Ring(int slot) const;

    /// Its tower in the board's game in play.
    puzzle::TowerInPlay _values;
    /// The run that was selected last.
    std::vector<int> _topValues;
};

}  // namespace quoits

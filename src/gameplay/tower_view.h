#pragma once

#include <vector>

#include "core/pools.h"
#include "engine/base/static.h"
#include "engine/rx/reactive_property.h"
#include "gameplay/level.h"

namespace quoits {

class BaseToggleBindingAction;
class Collider2D;
class DonutView;
class GameRoot;
class ToggleBindingSpriteChange;
struct TimeSetting;

/// Whether a tower's top run may go onto another.
enum class Fit { Refused, Normal, ByHint };

/// A tower of the ring board, and the move rule. Its rings are a list of colours that a move changes at once;
/// the ring views catch up over the next frames.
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
    const std::vector<int>& GetValues() const { return _values; }
    int CountValues() const { return SizeOf(_values); }
    int CountEmpty() const { return kTowerHeight - CountValues(); }
    bool ReadyToStartFill() const { return !_values.empty(); }
    /// The top colour.
    int LastValue(int defaultValue) const { return _values.empty() ? defaultValue : _values.back(); }
    /// The rings of the top colour that lie together on top.
    std::vector<int> CountTopLayerSameColor() const;
    bool IsFullAndSameColor() const;
    bool AnyBusy() const;

    void OnRent() override;
    /// Stands the tower on a slot of the layout.
    void SetParent(const Transform& parent) const;
    /// Gives it these rings, at rest.
    void SetupWater(std::vector<int> data);
    void UpdateColor() const;

    /// Selects its top run.
    void TweenUp();
    void TweenBack() const;

    Fit CanFit(const TowerView& targetTube) const;
    /// Whether the hint lets any colour land there.
    static bool CanByPassFit(const TowerView& targetTube);
    /// Moves as much of the selected run as fits and has the game stored, unless the rule refuses.
    bool TryToPour(TowerView& target);
    /// `count` is the ring's turn in the move.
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
    bool Accepts(int color) const;

    std::vector<int> _values;
    /// The run that was selected last.
    std::vector<int> _topValues;
};

}  // namespace quoits

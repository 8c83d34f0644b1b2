#pragma once

#include <vector>

#include "core/pools.h"
#include "engine/base/static.h"
#include "engine/rx/reactive_property.h"
#include "engine/rx/routine.h"
#include "gameplay/level.h"
#include "puzzle/tubes_in_play.h"

namespace quoits {

class BaseToggleBindingAction;
class Collider2D;
class MaterialChangeScript;
class PourController;
class SortingOrderComponent;
struct SpriteSizeAndAnchor;

/// A tube of the water board. It draws a tube of the board's game in play, whose layers change hands only at
/// the end of a pour, and in one step, so the tubes make a whole board at every moment, however many pours
/// are under way.
class TubeView final : public BasePoolItem {
public:
    Ref<Collider2D> hitCollider2D;
    /// By the value of a layer, which counts from 1.
    std::vector<Color> waterColors;
    /// Is added to a layer's colour for its surface.
    Color surfaceWaterBlend = kClear;
    Ref<PourController> pourController;
    /// Where it is held up, from its slot.
    Vec3 upOffset{0, 1, 0};
    /// Where it pours, from the other tube's slot.
    Vec3 pourOffset{0, 1, 0};
    /// How many layers of its present pour have run out.
    float fillToOther = 0;
    int idleSortingOrder = 0;
    std::vector<Ref<SortingOrderComponent>> sortingOrderComponents;
    Ref<MaterialChangeScript> materialChangeScript;
    /// Is on while liquid runs out of it.
    Ref<BaseToggleBindingAction> toggleOnMoving;
    /// From setting out to pour until it is back on its slot.
    BoolReactiveProperty isBusy;
    /// Whether liquid is running out of it.
    bool startedPouring = false;

    /// Its layers, bottom first.
    std::vector<int> GetValues() const { return _values.Layers().Rings(); }
    /// With the layers that are running in.
    int CountValues() const { return _values.Bound().Count(); }
    int CountEmpty() const { return _values.Bound().Room(); }
    bool ReadyToStartFill() const { return !_values.Layers().IsEmpty() && _values.Incoming().IsEmpty(); }
    bool IsFullAndSameColor() const { return _values.Layers().IsFinished(); }
    bool AnyBusy() const { return isBusy.Value(); }
    /// The top run, or as much of it as is asked for. Nothing while layers are running in.
    std::vector<int> CountTopLayerSameColor(int maxCanTake) const;

    void OnRent() override;
    /// Stands the tube on a slot of the layout.
    void SetParent(Transform& parent);
    /// Draws that tube of the game in play, at rest.
    void SetupWater(puzzle::TubeInPlay tube);
    void UpdateColor() const;

    void TweenUp();
    void TweenBack();

    /// The pour rule of the game in play, asked of the layers at rest.
    bool CanFit(const TubeView& target) const;
    /// Sets out to pour, unless the rule refuses. How much it pours is settled when it arrives: nothing, if
    /// the target has meanwhile been filled, been given another colour, or left.
    bool TryToPour(TubeView& target);

private:
    /// Moving tubes take turns at bands of sorting orders; this is the last one that was taken.
    static inline Static<int> _incrementMovingIndex;

    const SpriteSizeAndAnchor& Liquid() const;
    void SetOrder(int origin) const;
    void SetIdleOrder() const;
    void SetMovingOrder() const;
    void Glide(Vec3 offset);
    /// The tilt at which its top layer reaches the lip.
    int PouringTilt() const { return kTowerHeight + 1 - _values.Layers().Count(); }

    Routine PourRoutine(TubeView& target);
    Routine Fly(Ref<Transform> slot, Vec3 offset, int fromTilt, int toTilt);
    Routine Flow(TubeView& target);
    void ShowStream(bool isOn);

    puzzle::TubesInPlay& Game() const;
    void StartFilling(TubeView& source);
    void FinishPouring(TubeView& source);
    void EnableFill(bool enable);
    void UpdateFillColor() const;
    void UpdateCurrentFill() const;

    /// Its tube in the board's game in play.
    puzzle::TubeInPlay _values;
    /// The tubes that are pouring into this one.
    std::vector<Ref<TubeView>> _fillingSources;
    bool _fillEnabled = false;
    /// Its slot.
    Ref<Transform> _parent;
    Subscription _pour;
    /// The lift, or the way down from it.
    Subscription _tween;
};

}  // namespace quoits

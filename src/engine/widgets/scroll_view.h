#pragma once

#include <optional>

#include "engine/reflect/enum.h"
#include "engine/rx/subject.h"
#include "engine/scene/transform.h"
#include "engine/widgets/pointer_handlers.h"

namespace quoits {

/// What happens at the content's ends: it gives way and springs back, it stops, or nothing.
enum class ScrollMovement { Elastic, Clamped, Unrestricted };
BOOST_DESCRIBE_ENUM(ScrollMovement, Elastic, Clamped, Unrestricted)

/// Moves its content behind a viewport, in real time. It needs a raycast target at or below its object to be
/// dragged, and a `ClipRect` to hide what is outside. When something else moves the content, such as a tween,
/// it stops coasting.
class ScrollView final : public Component, public PressHandler, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> content;
    /// Its own rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    bool inertia = true;
    /// The share of its speed that coasting content still has after a second.
    float decelerationRate = 0.135F;
    /// Interface units to a notch of the wheel.
    float wheelStep = 60;

    ScrollView();

    /// (0, 0) when the content's bottom left is in view and (1, 1) for its top right; beyond while it is
    /// pulled past an end, and 0 along a side that fits whole.
    Vec2 NormalizedPosition() const;
    /// Moves only along the sides that scroll.
    void SetNormalizedPosition(Vec2 position);
    /// The normalised position, once in each frame in which it changed, whoever moved the content.
    Observable<Vec2> OnValueChanged() const { return _changes; }
    void StopMovement() { _velocity = {}; }

    /// Another handler may pass its events on to these. A drag that is passed on ends with the pointer's
    /// release at the latest.
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

    /// For the engine: coasts, springs back and announces.
    void Advance(float seconds);
    /// Whether `Advance` has nothing to do until the view is touched or moved.
    bool IsSettled() const;

private:
    struct Drag {
        Vec2 pointerStart;
        Vec2 contentStart;
    };

    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;

    /// The space of the content's parent, which the next three are in.
    Placement ContentSpace() const;
    Vec2 ToContentSpace(Vec2 screenPoint) const;
    Rect ViewRect() const;
    /// The anchored positions at which the content covers the view.
    Rect Range() const;

    void MoveTo(Vec2 position);
    void Coast(float seconds);
    void Clamp();
    void Announce();

    std::optional<Drag> _drag;
    Vec2 _velocity;
    /// Where the content stood after the last frame.
    Vec2 _lastPosition;
    std::optional<Vec2> _announced;
    Subject<Vec2> _changes;
};

}  // namespace quoits

// The part of `Widgets` that turns the pointer's state into events.

#include <optional>
#include <utility>

#include "engine/base/static.h"
#include "engine/ports/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/pointer_handlers.h"
#include "engine/widgets/widgets.h"

namespace quoits {
namespace {

/// How far the pointer moves before a drag begins, in interface units.
constexpr float kDragDistance = 10;

/// The running handlers of one kind on the nearest object, at or above a hit, that has any.
template <class Handler>
class Recipients {
public:
    // Without handlers, `Send` does nothing and `Object` is empty; the gesture uses this state for
    // a part that is over.
    Recipients() = default;
    explicit Recipients(Ref<SceneObject> hit) {
        // The climb stops after the first object that yields a handler, but that object's
        // components are all looked through.
        for (const SceneObject* at = hit.Get(); at != nullptr && _handlers.empty(); at = at->Parent()) {
            for (const auto& component : at->Components()) {
                if (component->IsRunning() && dynamic_cast<Handler*>(component.get()) != nullptr) {
                    _handlers.emplace_back(component.get());
                    _object = &component->Object();
                }
            }
        }
    }

    Ref<SceneObject> Object() const { return _object; }

    template <class Event, class Argument>
    void Send(Event event, const Argument& argument) const {
        const std::vector<Ref<Component>> handlers = _handlers;  // A handler may cancel the gesture.
        for (const Ref<Component>& handler : handlers) {
            // A reference that has become empty since the press, perhaps through an earlier
            // handler, is passed over.
            if (handler) Guard([&] { (dynamic_cast<Handler&>(*handler).*event)(argument); });
        }
    }

private:
    Ref<SceneObject> _object;
    std::vector<Ref<Component>> _handlers;
};

/// From a press on an interface object to its release. A handler may cancel it from within any event.
class Gesture {
public:
    // The three kinds are looked up separately and may end at different objects: a button inside a
    // scrolling area can take the press and click while the area takes the drag.
    Gesture(Ref<SceneObject> hit, Vec2 position)
        : _event{.position = position, .pressPosition = position},
          _pressed(hit),
          _clicked(hit),
          _draggable(hit) {
        // Positions are in screen pixels, so a canvas scaled by 2 needs 20 of them.
        if (const Canvas* canvas = Canvas::Around(*hit)) _dragDistance *= canvas->ScaleFactor();
    }

    void Press() { _pressed.Send(&PressHandler::OnPointerDown, _event); }

    void Move(Vec2 position) {
        // Objects that were hidden or destroyed drop out before anything else is sent. A press or
        // drag still gets its closing event; a possible click is just forgotten.
        if (IsHidden(_pressed)) EndPress();
        if (IsHidden(_clicked)) _clicked = {};
        if (IsHidden(_draggable)) _draggable = {};
        if (IsHidden(_dragged)) EndDrag();

        _event.delta = position - std::exchange(_event.position, position);
        // A resting pointer sends neither drags nor crossings.
        if (_event.delta == Vec2()) return;
        // `BeginDrag` empties `_draggable`, so this happens once. The same frame's movement then
        // follows as the first `OnDrag`.
        if (_draggable.Object() && glm::distance(position, _event.pressPosition) >= _dragDistance)
            BeginDrag();
        _dragged.Send(&DragHandler::OnDrag, _event);

        const bool inside = IsUnderPointer(_pressed);
        if (std::exchange(_inside, inside) != inside) _pressed.Send(&PressHandler::OnPointerCrossed, inside);
    }

    void Release() {
        if (!IsUnderPointer(_clicked)) _clicked = {};
        // The press ends while `_clicked` is still set, so a handler that cancels in `OnPointerUp`
        // also prevents the click.
        EndPress();
        std::exchange(_clicked, {}).Send(&ClickHandler::OnPointerClick, _event);
        EndDrag();
    }

    void Cancel() {
        _clicked = {};
        _draggable = {};
        EndPress();
        EndDrag();
    }

private:
    template <class Handler>
    static bool IsHidden(const Recipients<Handler>& recipients) {
        return !recipients.Object() || !recipients.Object()->IsActiveInHierarchy();
    }

    template <class Handler>
    bool IsUnderPointer(const Recipients<Handler>& recipients) const {
        // Compares the nearest handler's object instead of the hit itself, so moving onto a child
        // of a button still counts as being on the button.
        return recipients.Object() &&
               recipients.Object() == Recipients<Handler>(Widgets::HitAt(_event.position)).Object();
    }

    void BeginDrag() {
        // A drag taken by another object costs the pressed one its press and click. If it is the
        // same object, both go on, and a release over it still clicks.
        if (_clicked.Object() != _draggable.Object()) _clicked = {};
        if (_pressed.Object() != _draggable.Object()) EndPress();
        // Moved before sending, so that a cancel from within `OnBeginDrag` finds the drag and ends
        // it.
        _dragged = std::exchange(_draggable, {});
        const PointerEvent start{.position = _event.pressPosition, .pressPosition = _event.pressPosition};
        _dragged.Send(&DragHandler::OnBeginDrag, start);
    }

    // The member is emptied before the event goes out, so a handler that cancels cannot cause a
    // second one.
    void EndPress() { std::exchange(_pressed, {}).Send(&PressHandler::OnPointerUp, _event); }
    void EndDrag() { std::exchange(_dragged, {}).Send(&DragHandler::OnEndDrag, _event); }

    PointerEvent _event;
    float _dragDistance = kDragDistance;
    bool _inside = true;
    Recipients<PressHandler> _pressed;
    Recipients<ClickHandler> _clicked;
    /// Who would take a drag, until one begins; then they are `_dragged`.
    Recipients<DragHandler> _draggable;
    Recipients<DragHandler> _dragged;
};

Static<std::optional<Gesture>> gesture;

}  // namespace

Ref<SceneObject> Widgets::ClickTargetAt(Vec2 screenPoint) {
    return Recipients<ClickHandler>(HitAt(screenPoint)).Object();
}

void Widgets::RoutePointer() {
    const Input& input = Use<Input>();
    const Vec2 position = input.PointerPosition();
    std::optional<Gesture>& current = *gesture;
    if (input.WasPressed()) {
        // A new press first closes the old gesture, so its handlers get their ending events before
        // the next ones begin.
        CancelPress();
        current.reset();
        if (const Ref<SceneObject> hit = HitAt(position)) current.emplace(hit, position).Press();
    } else if (current) {
        // Moving comes first, so the release is judged at the present position. A press released
        // within its own frame gets here one frame later.
        current->Move(position);
        if (!input.IsHeld()) {
            current->Release();
            current.reset();
        }
    }
    // The wheel goes to whatever is under the pointer now, whether or not a gesture is under way.
    if (input.Wheel() != Vec2())
        Recipients<WheelHandler>(HitAt(position)).Send(&WheelHandler::OnWheel, input.Wheel());
}

void Widgets::CancelPress() {
    // The emptied gesture is left in place, because this may be called from one of its own events;
    // destroying it would pull the object from under the running method.
    if (*gesture) (*gesture)->Cancel();
}

}  // namespace quoits

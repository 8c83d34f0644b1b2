#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/math.h"

namespace quoits {

class SceneObject;

struct ShownObject {
    Ref<SceneObject> object;
    /// Around the part of it that is not clipped, in screen pixels from the bottom left.
    Rect rect;
    /// What a label on it reads, without tags.
    std::string text;
    /// Whether it has a click handler that would answer. Something may still stand in front of it.
    bool clickable = false;
};

/// The interface as a whole: every running canvas. Points are screen pixels from the bottom left.
namespace Widgets {

/// The frontmost object that stops the pointer there; unset when there is none.
Ref<SceneObject> HitAt(Vec2 screenPoint);
/// The object whose click handlers a tap there would reach; unset when there is none.
Ref<SceneObject> ClickTargetAt(Vec2 screenPoint);
/// Whether a raycast target or a debug control is under the pointer.
bool IsPointerOverInterface();

/// The objects under canvases, from back to front, but for those that are switched off, faded out by a
/// group, scaled to nothing, clipped away or off the screen.
std::vector<ShownObject> Shown();

/// For the engine: hands this frame's input to the widgets.
void RoutePointer();
/// For the engine: ends a press or drag without a click.
void CancelPress();
/// For the engine: runs layouts, scroll views and debug panels. `seconds` are real ones.
void LayOut(float seconds);
/// Whether no view scrolls by itself.
bool IsSettled();

}  // namespace Widgets

}  // namespace quoits

#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"

namespace quoits {

/// What holds for an object under a canvas. Its children start from the same.
struct WidgetState {
    Placement placement;
    /// From its own space to screen pixels.
    Affine toScreen;
    /// Moves what is drawn, in screen pixels, and leaves what the pointer hits where it is.
    Affine nudge;
    Color tint = kWhite;
    /// In screen pixels.
    std::optional<Rect> clip;
    DrawOrder order;
    bool hasRaycaster = false;
    bool blocksRaycasts = true;

    Rect ScreenRect() const { return toScreen.Bounds(placement.rect); }
    Rect VisibleRect() const { return clip ? clip->Intersection(ScreenRect()) : ScreenRect(); }
    Paint ToPaint() const { return {.toScreen = nudge * toScreen, .color = tint, .clip = clip}; }
};

/// A component that changes how its object and all below it are drawn or hit, while it is running.
class WidgetModifier : public Component {
public:
    virtual void Modify(WidgetState& state) const = 0;
};

}  // namespace quoits

#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace quoits {

/// A component that adds to the frame's draw list while it is running. Of two with the same layer and order,
/// the one made later is in front.
class Drawable : public Component {
public:
    Shown<SortingLayer> sortingLayer = SortingLayer::Default;
    Shown<int> sortingOrder = 0;

    Drawable();

    /// The list is set to this component's layer and order. Frames that nobody sees are not drawn, so this
    /// must change nothing that the game can tell.
    virtual void Draw(DrawList& list, const Affine& worldToScreen) = 0;
};

/// The draw step of a frame.
namespace Drawing {

/// Adds every running `Drawable` to the list, and sorts it.
void Collect(DrawList& list);
/// Brings the display up to date, if anybody can see it. `stepped`: something that steps every frame ran in
/// this one, and may have changed the picture without noting `Activity`.
void Present(bool stepped);
/// Whether the display shows what the scenes hold, and nothing has been noted that may change them; or
/// nobody can see it.
bool IsSettled();
/// The scenes as they look now.
Bitmap Capture();

}  // namespace Drawing

}  // namespace quoits

#pragma once

#include "engine/render/drawable.h"

namespace quoits {

/// Something that is seen in its object's rectangle. Under a canvas it is drawn in the canvas's turn; its own
/// sorting layer and order count only when it stands in the world, without one.
class Graphic : public Drawable {
public:
    Shown<Color> color = kWhite;
    Shown<Material> material;
    /// Whether its rectangle stops the pointer, however clear it is.
    bool raycastTarget = true;
    /// How far beyond each side of its rectangle it still does: room for a finger around a small button.
    Vec2 raycastMargin;

    void Draw(DrawList& list, const Affine& worldToScreen) final;
    /// `paint` maps the object's own space, and is tinted by this graphic's colour here.
    void DrawIn(DrawList& list, Paint paint, const Rect& rect) const;

protected:
    virtual void AddShapes(DrawList& list, const Paint& paint, const Rect& rect) const = 0;
};

}  // namespace quoits

#pragma once

#include "engine/render/drawable.h"

namespace quoits {

/// `Simple` draws a sprite at its own size; the other two draw it at the renderer's `size`.
BOOST_DEFINE_ENUM_CLASS(SpriteDrawMode, Simple, Stretched, Sliced)

/// A sprite in the world, with its pivot at the object's position.
class SpriteRenderer final : public Drawable {
public:
    /// Without one nothing is drawn, unless the material has a texture: that is then drawn at `size`.
    Sprite sprite;
    Color color = kWhite;
    Material material;
    /// About the pivot.
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// In the object's own units.
    Vec2 size{1, 1};

    /// What it covers in the object's own space, before flipping.
    Rect LocalRect() const;

    void Draw(DrawList& list, const Affine& worldToScreen) override;
};

}  // namespace quoits

#pragma once

#include "engine/render/drawable.h"

namespace quoits {

/// `Simple` draws a sprite at its own size; the other two draw it at the renderer's `size`.
BOOST_DEFINE_ENUM_CLASS(SpriteDrawMode, Simple, Stretched, Sliced)

/// An outline that sprites can be confined to.
class SpriteMask final : public Component {
public:
    /// The corners of a convex shape, in order, in the object's own units.
    Shown<std::vector<Vec2>> points;
};

/// A sprite in the world, with its pivot at the object's position.
class SpriteRenderer final : public Drawable {
public:
    /// Without one nothing is drawn, unless the material has a texture: that is then drawn at `size`.
    Shown<Sprite> sprite;
    Shown<Color> color = kWhite;
    Shown<Material> material;
    /// About the pivot.
    Shown<bool> flipX = false;
    Shown<bool> flipY = false;
    Shown<SpriteDrawMode> drawMode = SpriteDrawMode::Simple;
    /// In the object's own units.
    Shown<Vec2> size{Vec2{1, 1}};
    /// Optional: only what lies within it is drawn. The mask may be turned, but the sprite must stand upright
    /// on the screen, and is stretched whole.
    Shown<Ref<SpriteMask>> mask;

    /// What it covers in the object's own space, before flipping.
    Rect LocalRect() const;

    void Draw(DrawList& list, const Affine& worldToScreen) override;

private:
    void DrawMasked(DrawList& list, Paint paint, const Affine& worldToScreen) const;
};

}  // namespace quoits

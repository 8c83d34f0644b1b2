#pragma once

#include "engine/widgets/graphic.h"

namespace quoits {

enum class ImageType { Simple, Sliced, Filled };
BOOST_DESCRIBE_ENUM(ImageType, Simple, Sliced, Filled)

/// A fill grows from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };
BOOST_DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial)

/// A sprite in a rectangle or, without one, a solid colour.
class Image final : public Graphic {
public:
    Shown<Sprite> sprite;
    Shown<ImageType> type = ImageType::Simple;
    /// Shrinks a simple or filled sprite to its own proportions, about the pivot.
    Shown<bool> preserveAspect = false;
    /// Interface units to one pixel of a sliced sprite's border.
    Shown<float> borderScale = 1;

    Shown<FillMethod> fillMethod = FillMethod::Horizontal;
    /// Grows from the right, from the top, or counter-clockwise instead.
    Shown<bool> fillReversed = false;
    /// Drawn as if held to 0..1.
    Shown<float> fillAmount = 1;

    /// Makes the rectangle as many units large as the sprite has pixels. Does nothing without a sprite.
    void SetNativeSize();

private:
    void AddShapes(DrawList& list, const Paint& paint, const Rect& rect) const override;
    void AddFill(DrawList& list, const Paint& paint, const Rect& rect) const;
};

/// Part of a texture in a rectangle or, without one, a solid colour.
class RawImage final : public Graphic {
public:
    Shown<Texture> texture;
    /// The texture repeats outside 0..1.
    Shown<Rect> uvRect = kUnitRect;

private:
    void AddShapes(DrawList& list, const Paint& paint, const Rect& rect) const override;
};

}  // namespace quoits

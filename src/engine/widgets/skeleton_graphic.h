#pragma once

#include <optional>

#include "engine/tween/skeleton.h"
#include "engine/widgets/graphic.h"

namespace quoits {

/// An animated figure, with its origin at the rectangle's pivot and one interface unit to a sprite's pixel.
/// It plays in game time while it is running.
class SkeletonGraphic final : public Graphic {
public:
    Shown<SkeletonData> skeletonData;

    /// Makes the state from `skeletonData` unless there is one. With `overwrite` it is made anew: in the
    /// setup pose, with nothing playing.
    void Initialize(bool overwrite);
    /// Also there before the object has woken.
    SkeletonState& AnimationState();

private:
    void OnWake() override { Initialize(false); }
    void OnFrame() override;
    void AddShapes(DrawList& list, const Paint& paint, const Rect& rect) const override;

    std::optional<SkeletonState> _state;
};

}  // namespace quoits

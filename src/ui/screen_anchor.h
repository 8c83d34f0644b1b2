#pragma once

#include <boost/describe/enum.hpp>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace quoits {

BOOST_DEFINE_ENUM_CLASS(AnchorEnum, TOP, LEFT, RIGHT, BOTTOM, CENTER)

/// The edge at which a warning of something on its way in stands: the one nearer to it (`BorderX`,
/// `BorderY`), or the one through which it comes.
BOOST_DEFINE_ENUM_CLASS(WarningType, None, BorderX, DirectionDown, DirectionUp, DirectionRightToLeft,
                        DirectionLeftToRight, BorderY)

/// Puts its object just inside an edge of what the main camera sees.
class AnchorToScreenCorner : public Component {
public:
    AnchorEnum AnchorAt = AnchorEnum::TOP;
    /// The object's size in world units.
    Vec2 Size;

    /// `ratio` runs along the edge, from 0 at its left or bottom end to 1. `CENTER` changes nothing.
    void Anchor(AnchorEnum anchor, float ratio) const;
    void Anchor(float ratio) const { Anchor(AnchorAt, ratio); }
    /// Goes from `start` straight to the edge.
    void Anchor(Vec3 start, WarningType warningType) const;

    /// Editing aid.
    void Test(float ratio) const { Anchor(ratio); }

    /// The point a whole `size` inside an edge, at the world coordinate `position` along it. `CENTER` gives
    /// the origin.
    static Vec3 GetAnchor(AnchorEnum anchor, float position, Vec2 size);
    static AnchorEnum GetReverseAnchor(AnchorEnum anchor);
};

}  // namespace quoits

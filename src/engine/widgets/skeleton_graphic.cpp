/*
 * Plays a skeleton's animation and draws its pose. The state is made on waking or when first asked
 * for, and OnFrame advances it before AddShapes reads the pose.
 */
#include "engine/widgets/skeleton_graphic.h"

#include "engine/reflect/describe.h"
#include "engine/rx/time.h"

namespace quoits {

QUOITS_TYPE(SkeletonGraphic, Graphic, skeletonData);

void SkeletonGraphic::Initialize(bool overwrite) {
    if (overwrite || !_state) _state.emplace(skeletonData);
}

SkeletonState& SkeletonGraphic::AnimationState() {
    Initialize(false);
    return *_state;
}

void SkeletonGraphic::OnFrame() {
    AnimationState().Advance(Time::Delta());
}

void SkeletonGraphic::AddShapes(DrawList& list, const Paint& paint, const Rect& /*rect*/) const {
    // Being const, this cannot make the state, so nothing is drawn until there is one.
    if (!_state) return;
    for (const auto& [sprite, toSkeleton, tint] : _state->Pose()) {
        if (!sprite) continue;
        Paint bonePaint = paint;
        bonePaint.toScreen = paint.toScreen * toSkeleton;
        bonePaint.color = paint.color * tint;
        // Puts the sprite's pivot at the origin.
        const Vec2 corner = -sprite.Pivot() * sprite.Size();
        list.AddSprite(bonePaint, sprite, {corner, corner + sprite.Size()});
    }
}

}  // namespace quoits

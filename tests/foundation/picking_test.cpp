/*
 * Checks ray casts and the conversions between screen, world and canvas with one camera that is
 * deliberately off centre, so a forgotten camera offset shows. The three colliders lie on top of
 * each other at the origin and are hit in the order in which the scene lists them.
 */
#include "foundation/picking.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace quoits {
namespace {

using namespace VarnExtensions;

/// The camera looks at (1, 0), with 100 pixels to a unit.
class PickingTest : public EngineTest {
protected:
    PickingTest() {
        LoadScene(R"([
            {"name": "Camera", "transform": {"position": [1, 0]}, "components": {"Camera": {"orthographicSize": 4.8}}},
            {"name": "Canvas", "rect": {}, "components": {"Canvas": {}}},
            {"name": "Bare", "components": {"BoxCollider2D": {}}},
            {"name": "Near", "components": {"BoxCollider2D": {"size": [4, 4]}, "SpriteRenderer": {}}},
            {"name": "Far", "components": {"BoxCollider2D": {"size": [4, 4]}, "SpriteRenderer": {}}}])");
    }
};

TEST_F(PickingTest, ARayPassesCollidersThatDoNotQualifyUnlessOnlyTheFirstCounts) {
    const auto isFar = [](const SpriteRenderer& sprite) { return sprite.ObjectName() == "Far"; };
    // Bare is hit first but has no sprite, so the search goes on to Near. The z of 7 makes no
    // difference.
    EXPECT_EQ(RayCast<SpriteRenderer>(Vec3(0, 0, 7))->ObjectName(), "Near");
    EXPECT_EQ(RayCast<SpriteRenderer>({0, 0}, isFar)->ObjectName(), "Far");
    EXPECT_FALSE(RayCast<SpriteRenderer>({3, 0}));

    // Here the first collider settles the matter: Bare has no sprite, so nothing is found. At (1,
    // 0), outside Bare, Near comes first, and the filter for Far then gives nothing instead of
    // looking further.
    EXPECT_FALSE(RayCastFirstHit<SpriteRenderer>({0, 0}));
    EXPECT_EQ(RayCastFirstHit<SpriteRenderer>({1, 0})->ObjectName(), "Near");
    EXPECT_FALSE(RayCastFirstHit<SpriteRenderer>({1, 0}, isFar));
}

TEST_F(PickingTest, ThePointerIsFoundInTheWorldAndOnTheGrid) {
    MovePointerTo(Camera::Main()->WorldToScreenPoint({0.6F, -0.1F}));
    EXPECT_THAT(GetMousePostionInWorld(), IsAt(0.6, -0.1));
    // Both coordinates are cut downwards to a multiple of 0.27: 0.6 to 2 * 0.27, and -0.1 to -0.27
    // rather than to 0.
    EXPECT_THAT(GetMousePosition(), IsAt(0.54, -0.27));
}

TEST_F(PickingTest, AWorldPointHasOnePlaceOnTheCanvasAtAnyScreenSize) {
    // The point lies (1, 2) units from the camera, which makes (100, 200) on the canvas. The new
    // screen size must not leak into that result.
    EXPECT_THAT(WorldToUISpace(Get<Canvas>("Canvas"), {2, 2}), IsAt(100, 200));
    Resize({1080, 1920});
    EXPECT_THAT(WorldToUISpace(Get<Canvas>("Canvas"), {2, 2}), IsAt(100, 200));
}

}  // namespace
}  // namespace quoits

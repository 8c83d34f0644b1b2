/*
 * Pins down the turning and target-seeking helpers with directions simple enough to check by hand.
 * A heading of 0 looks up along +y and angles grow anticlockwise, so a target to the right lies at
 * 270. Tests that need transforms run on the engine fixture, and the plain arithmetic runs without
 * it.
 */
#include "foundation/geometry.h"

#include "foundation/curves.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace quoits {
namespace {

using namespace VarnExtensions;
using GeometryTest = EngineTest;

TEST(Geometry, TheTurnToATargetIsTheShorterOneWhateverTheHeading) {
    const struct {
        Vec2 target;
        float currentZ;
        float turn;
    } cases[] = {{{0, 1}, 0, 0}, {{0, -1}, 0, 180}, {{1, 0}, 0, 90}, {{0, 1}, 350, 10}, {{0, -1}, 350, 170}};
    for (const auto& [target, currentZ, turn] : cases) {
        EXPECT_NEAR(GetDistanceRotateEulerZ({}, target, currentZ, 45), turn, 1e-3) << ToText(target);
    }
    EXPECT_NEAR(MyQuaternionExtensions::GetDistanceZ(RotationZ(100), RotationZ(150)), 110, 1e-3);
    EXPECT_THAT(MyVectorExtensions::Angle({1, 1}), IsAt(0, 0, -135));
}

TEST_F(GeometryTest, RotateToTurnsInStepsAndRotateAtAtOnce) {
    Transform& turret = SceneObject::Create("Turret").GetTransform();
    for (const float expected : {320.0F, 280.0F, 270.0F, 270.0F}) {
        // From 0 the short way to 270 is backwards: 320, 280, then a step cut to the remaining 10,
        // after which the turret stays put.
        RotateTo(turret, {5, 0}, 40);
        EXPECT_NEAR(EulerZ(turret.Rotation()), expected, 0.01);
    }
    RotateAt(turret, Vec2(5, 0));
    // RotateTo aimed the local up axis at the target, whereas RotateAt aims the local down axis.
    EXPECT_THAT(turret.LocalToWorld({0, -1, 0}), IsAt(1, 0));
}

TEST_F(GeometryTest, TheNearestTargetIsSoughtWithinTheAngleAhead) {
    LoadScene(R"([{"name": "Behind", "transform": {"position": [0, -1]}},
                  {"name": "Ahead", "transform": {"position": [2, 2]}}])");
    const std::vector<Ref<Transform>> targets{&Get<Transform>("Behind"), &Get<Transform>("Ahead")};
    EXPECT_EQ(GetNearestPositions2({}, targets, Quat()).found, targets[0]);
    EXPECT_EQ(GetNearestPositions2({}, targets, Quat(), 100).found, targets[1]);
    // Ahead stands 45 degrees off the heading. The angle is the full width of the view, so 100
    // reaches 50 to each side but 80 just 40.
    EXPECT_FALSE(GetNearestPositions2({}, targets, Quat(), 80).found);
    EXPECT_NEAR(EulerZ(GetQuaternionToNearest({}, targets, Quat(), 100, 10)), 55, 1e-3);
    // With no target in view, the given rotation comes back unchanged.
    EXPECT_EQ(GetQuaternionToNearest({}, targets, RotationZ(5), 10), RotationZ(5));
}

TEST(Geometry, TheNearestPositionIsTheFirstOfEqualsOrElseTheRoot) {
    // (0, 2) and (2, 0) are equally near, so the order of the list decides.
    EXPECT_THAT(MathematicsExtensions::GetNearestPosition({}, {{3, 0}, {0, 2}, {2, 0}}), IsAt(0, 2));
    EXPECT_THAT(MathematicsExtensions::GetNearestPosition({4, 4}, {}), IsAt(4, 4));
}

}  // namespace
}  // namespace quoits

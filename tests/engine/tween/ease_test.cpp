/*
 * Checks easing functions against known values and for smoothness, then animation curves read from
 * JSON. The table of values pins down the shape of a family, while the sweep covers all members of
 * the enum, including ones added later.
 */
#include "engine/tween/ease.h"

#include "engine/base/error.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/json.h"
#include "engine/tween/animation_curve.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

TEST(Ease, EachFamilyHasItsKnownValues) {
    // The values follow from the formulas: OutCubic at 0.5 is 1 - 0.5^3 = 0.875. Some leave the
    // range from 0 to 1, as OutBack does with 1.087698. OutBounce has four rows because each falls
    // into a different arc.
    const struct {
        Ease ease;
        float time;
        float progress;
    } cases[] = {
        {Ease::Linear, 0.3F, 0.3F},          {Ease::OutSine, 0.5F, 0.707107F},
        {Ease::InQuad, 0.5F, 0.25F},         {Ease::OutCubic, 0.5F, 0.875F},
        {Ease::InOutQuart, 0.25F, 0.03125F}, {Ease::InOutQuint, 0.75F, 0.984375F},
        {Ease::InExpo, 0.5F, 0.03125F},      {Ease::OutCirc, 0.5F, 0.866025F},
        {Ease::OutElastic, 0.5F, 1.015625F}, {Ease::InOutElastic, 0.25F, 0.011969F},
        {Ease::OutBack, 0.5F, 1.087698F},    {Ease::InOutBack, 0.25F, -0.099682F},
        {Ease::OutBounce, 0.2F, 0.3025F},    {Ease::OutBounce, 0.5F, 0.765625F},
        {Ease::OutBounce, 0.8F, 0.94F},      {Ease::OutBounce, 0.95F, 0.984531F},
    };
    for (const auto& [ease, time, progress] : cases) {
        EXPECT_NEAR(Eased(ease, time), progress, 1e-5) << EnumName(ease) << " at " << time;
    }
}

TEST(Ease, NoneJumpsOnItsWayFromZeroToOne) {
    for (const Ease ease : EnumValues<Ease>()) {
        float last = 0;
        // Starts one step before 0 and ends one after 1, so times outside the range are tested
        // too. With steps of 0.001, a change above 0.05 counts as a jump.
        for (int step = -1; step <= 1001; ++step) {
            const float progress = Eased(ease, static_cast<float>(step) / 1000);
            ASSERT_NEAR(progress, last, 0.05) << EnumName(ease) << " at step " << step;
            last = progress;
        }
        // Exact, not near: a tween must end on its target.
        EXPECT_EQ(last, 1) << EnumName(ease);
    }
}

TEST(AnimationCurve, FollowsItsKeysAndTangentsAndStaysLevelBeyondThem) {
    // From 1 to 3 it is the parabola (time - 1) squared; then it falls in a straight line.
    const auto curve = FromJson<AnimationCurve>(R"({"keys": [[1, 0, 9, 0], [3, 4, 4, -1], [5, 2, -1, 9]]})",
                                                JsonSource::Authored);
    // A key holds time, value, incoming and outgoing slope. The slopes 0 and 4 match the parabola
    // at 1 and 3, so time 2 gives 1. The two 9s lie on the outer sides, where they must have no
    // effect: time 0 gives 0 and time 9 gives 2.
    const float cases[][2] = {{0, 0}, {1.5F, 0.25F}, {2, 1}, {3, 4}, {3.5F, 3.5F}, {9, 2}};
    for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    // A curve without keys is 0 everywhere instead of an error.
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
}

TEST(AnimationCurve, KeysOutOfOrderAreRefused) {
    // The second key lies earlier in time than the first.
    EXPECT_THROW(FromJson<AnimationCurve>(R"({"keys": [[1, 0, 0, 0], [0, 1, 0, 0]]})", JsonSource::Authored),
                 FormatError);
}

}  // namespace
}  // namespace quoits

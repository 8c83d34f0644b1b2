/*
 * Checks paths measured by length, sampled animation curves and Bezier points in cells and in
 * world units. Most expectations are worked out by hand on short paths. Failures come in two
 * kinds: thrown errors for bad arguments or missing data, and a logged error with a zero position
 * for a path without length.
 */
#include "foundation/curves.h"

#include "engine/base/error.h"
#include "engine/reflect/json.h"
#include "foundation/bezier_point.h"
#include "foundation/point_records.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace quoits {
namespace {

using testing::ElementsAre;
using CurvesTest = EngineTest;

TEST_F(CurvesTest, APathIsMeasuredByLengthAndNotByPoints) {
    ReparamaterizedPath path;
    path.Init({{0, 0}, {1, 0}, {1, 0}, {3, 0}});
    EXPECT_EQ(path.Length, 3);
    EXPECT_THAT(path.GetPos(-1), IsAt(0, 0));
    // Half of the length of 3 is 1.5, whatever the doubled point does to the numbering.
    EXPECT_THAT(path.GetPos(0.5F), IsAt(1.5, 0));
    EXPECT_THAT(path.GetPos(1), IsAt(3, 0));

    path.Split(0.3F);
    // 1 / 0.3 is rounded up to 4 steps of 0.75; the end itself is not among the points.
    EXPECT_THAT(path.Points2, ElementsAre(IsAt(0, 0), IsAt(0.75, 0), IsAt(1.5, 0), IsAt(2.25, 0)));
    // 0.59 holds one whole 0.3, so the point at index 1 is returned without blending.
    EXPECT_THAT(path.GetPos2(0.59F), IsAt(0.75, 0));
    EXPECT_THAT(path.GetPos2(1), IsAt(3, 0));

    path.Init({{0, 0}, {1, 0}, {1, 3}}, 3);
    // The bent path is 4 long, so three even points lie at 0, 2 and 4 along it.
    EXPECT_THAT(path.Points, ElementsAre(IsAt(0, 0), IsAt(1, 1), IsAt(1, 3)));
}

TEST_F(CurvesTest, AnUnusablePathSaysSo) {
    ReparamaterizedPath path;
    EXPECT_THROW(path.GetPos(0), IndexError);
    path.Init({{2, 2}, {2, 2}});
    EXPECT_THAT(path.GetPos(0.5F), IsAt(0, 0));
    EXPECT_THAT(TakeErrors(), ElementsAre("There's something wrong : ratio=0.5"));
    // There are no split points before Split has run.
    EXPECT_THROW(path.GetPos2(0.5F), IndexError);
    EXPECT_THROW(path.Split(0), ArgumentOutOfRangeError);
}

TEST(Curves, ANamedCurveIsSampledFromItsFirstKeyToItsLast) {
    const auto database = FromJson<CurveDatabase>(
        R"({"Items": [{"Key": "MoveBack", "Curve": {"keys": [[1, 0, 0, 0], [3, 4, 4, 4]]}}, {"Key": "MoveBack"}]})",
        JsonSource::Authored);
    // A key without an entry gives null, and of two entries with the same key the first is used.
    EXPECT_EQ(database[CurveEnum::Projectile1], nullptr);
    const AnimationCurve& curve = database[CurveEnum::MoveBack]->Curve;
    // Sampled at times 1, 2 and 3. Halfway, the mean of 2 is lowered by the end slope: 4 * 2 / 8 =
    // 1, which leaves 1.
    EXPECT_THAT(SampledAnimationCurve(curve, 3).sampledFloat, ElementsAre(0, 1, 4));
    EXPECT_THROW(SampledAnimationCurve(curve, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(SampledAnimationCurve({}, 2), IndexError);
}

TEST(BezierPoint, ArithmeticAndEqualityLeaveTheAnchorsAside) {
    BezierPoint point(1, 2);
    point.Anchor1 = {3, 4};
    point.Anchor2 = {5, 6};
    EXPECT_EQ(point, BezierPoint(1, 2));
    // Points that compare equal must have equal hashes, so the anchors stay out of both.
    EXPECT_EQ(point.GetHashCode(), BezierPoint(1, 2).GetHashCode());
    // The sum and the flip change the point to (2, -4), while the anchors come through as they
    // were.
    EXPECT_THAT((point + point).CloneFlipY().ToIntArray(), ElementsAre(2, -4, 3, 4, 5, 6));
    EXPECT_THAT(point.FlipAnchor().ToIntArray(), ElementsAre(1, 2, -3, 4, -5, 6));
}

TEST(BezierPoint, ConvertsBetweenCellsAndTheWorld) {
    const WaveMatrix matrix{.Distance = {2, 0.5F}};
    BezierPoint point = BezierPoint::FromVector({5, 1.75F}, matrix);
    // 5 / 2 = 2.5 goes to 2, and 1.75 / 0.5 = 3.5 goes to 4.
    EXPECT_EQ(point.Point, Vec2Int(2, 4)) << "halves go to the even cell";
    point.Anchor2 = {0, 8};
    const BezierPointVector3 first = point.ToBezierPointVector3(matrix);
    EXPECT_EQ(first.ToStr(), "(4.0, 2.0, 0.0) (0.0, 0.0, 0.0) (0.0, 4.0, 0.0)");
    // The mean of the chord, 3, and the control polygon, 4 + 3 + 4 = 11. The second point's outer
    // anchor plays no part.
    EXPECT_FLOAT_EQ(BezierPointVector3::estimateArcLength(first, {{7, 2, 0}, {0, 4, 0}, {9, 9, 9}}), 7);
    EXPECT_THROW(BezierPoint::FromVector({1, 1}, WaveMatrix{}), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace quoits

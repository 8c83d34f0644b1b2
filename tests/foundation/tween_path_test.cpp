/*
 * Moves a ring along straight segments and checks where it stands from frame to frame. RxTweenPath
 * is driven by segment data whose callbacks fill the fixture's placements and finish count, while
 * TweenPath and RxMove are judged by the ring's position after a wait. A frame lasts 0.02 s, so a
 * segment of 0.04 s makes two steps after its starting placement. Local and world coordinates
 * differ by the tower's 100 in x, which shows when a path confuses the two.
 */
#include "foundation/tween_path.h"

#include "engine/reflect/enum.h"
#include "engine/rx/time.h"
#include "foundation/transform_extensions.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace quoits {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using VarnExtensions::RxTweenPath;

/// A ring under a tower that stands at (100, 0).
class TweenPathTest : public EngineTest {
protected:
    TweenPathTest() {
        LoadScene(R"([{"name": "Tower", "transform": {"position": [100, 0]},
                       "children": [{"name": "Ring", "transform": {"position": [0, 0, 5]}}]}])");
        ring = &Get<Transform>("Ring");
    }

    /// A local segment that notes each placement, and counts its finish.
    RxTweenEnumeratorData Segment(Vec2 from, Vec2 to, float duration) {
        return {.Target = ring,
                .IsLocal = true,
                .From = from,
                .To = to,
                .Duration = duration,
                .OnUpdate = [this] { placements.push_back(ring->LocalPosition()); },
                .OnFinish = [this] { ++finished; }};
    }

    Ref<Transform> ring;
    std::vector<Vec3> placements;
    int finished = 0;
};

TEST_F(TweenPathTest, SegmentsFollowEachOtherWithinTheFrameAndAreFlat) {
    RxTweenEnumeratorData inWorld = Segment({101, 2}, {103, 2}, 99);
    inWorld.IsLocal = false;
    // The speed replaces the duration of 99: 2 units at 50 a second take 0.04 s, which is two
    // frames.
    inWorld.UseSpeed = true;
    inWorld.Speed = 50;
    // RxTweenPath does not wait for this: the third segment finishes in the frame in which the
    // second one ends.
    inWorld.DelayAfter = 9;
    StartRoutine(RxTweenPath({Segment({7, 7}, {0, 1}, 0), inWorld, Segment({7, 7}, {4, 4}, 0)}));
    EXPECT_EQ(finished, 1);
    Frames(2);
    EXPECT_EQ(finished, 3);
    // A segment of zero duration is placed once, at its end, and never at its start of (7, 7). The
    // world segment from 101 to 103 shows up as 1, 2 and 3 in local x.
    EXPECT_THAT(placements, ElementsAre(IsAt(0, 1), IsAt(1, 2), IsAt(2, 2), IsAt(3, 2), IsAt(4, 4)));
}

TEST_F(TweenPathTest, TheMoveStartsFromWhereTheTargetIsAfterTheDelay) {
    RxTweenEnumeratorData segment = Segment({1, 0}, {9, 0}, 0.04F);
    segment.DelayBefore = 0.1F;
    StartRoutine(RxTweenPath({segment}));
    // The ring is put at From at once, before the delay, but OnUpdate is not told of it. When the
    // delay is over the start is read from the ring again, so the steps run 5, 7, 9 and not from
    // 1.
    EXPECT_THAT(ring->LocalPosition(), IsAt(1, 0));
    ring->SetLocalPosition({5, 0, 3});
    Wait(0.2);
    EXPECT_THAT(placements, ElementsAre(IsAt(5, 0), IsAt(7, 0), IsAt(9, 0)));
}

TEST_F(TweenPathTest, ACurveCannotTakeTheTargetOffTheSegment) {
    RxTweenEnumeratorData segment = Segment({0, 0}, {1, 0}, 0.06F);
    segment.UseCurve = true;
    // Sampled at 0, 1/3, 2/3 and 1, the curve gives -1, about 2, 0.25 and 0.25. The first two are
    // clamped to 0 and 1, and the last is overruled so that the segment ends at To.
    segment.Curve = {{{0, -1}, {0.33F, 2}, {0.66F, 0.25F}}};
    StartRoutine(RxTweenPath({segment}));
    Wait(0.1);
    EXPECT_THAT(placements, ElementsAre(IsAt(0, 0), IsAt(1, 0), IsAt(0.25, 0), IsAt(1, 0)));
}

TEST_F(TweenPathTest, ASharedSegmentCanBeRedirectedAndStandsStillWithTime) {
    const auto segment = std::make_shared<RxTweenEnumeratorData>(Segment({0, 0}, {1, 0}, 0.1F));
    StartRoutine(RxTweenPath({segment}));
    Time::SetScale(0);
    Wait(1);
    EXPECT_THAT(ring->LocalPosition(), IsAt(0, 0));
    Time::SetScale(1);
    // The path shares this object through the pointer, so a new To takes effect while the move is
    // running.
    segment->To = {0, 8};
    Wait(0.1);
    EXPECT_THAT(ring->LocalPosition(), IsAt(0, 8));
}

TEST_F(TweenPathTest, StoppingOrDestroyingEndsTheMoveWithoutItsFinish) {
    const Subscription move = StartRoutine(RxTweenPath({Segment({0, 0}, {5, 0}, 0.1F)}));
    // Five units in 0.1 s are one unit a frame, so the ring is at 2 when the move is stopped.
    Frames(2);
    move.Dispose();
    Wait(0.2);
    EXPECT_THAT(ring->LocalPosition(), IsAt(2, 0));

    // The second segment has no duration and would finish the moment it was reached, so a count of
    // 0 also proves that the path does not go on to it.
    StartRoutine(RxTweenPath({Segment({0, 0}, {5, 0}, 0.1F), Segment({0, 0}, {5, 0}, 0)}));
    ring->Object().Destroy();
    Wait(0.2);
    EXPECT_EQ(finished, 0);
}

TEST_F(TweenPathTest, AFaultySegmentIsAnErrorAndNoEndlessMove) {
    // Each path lacks one thing it needs: a target, a speed while UseSpeed is set, or keys in the
    // curve. The fault is reported as a logged error and does not get out of StartRoutine.
    StartRoutine(RxTweenPath({RxTweenEnumeratorData{}}));
    StartRoutine(RxTweenPath({RxTweenEnumeratorData{.Target = ring, .UseSpeed = true}}));
    StartRoutine(RxTweenPath({RxTweenEnumeratorData{.Target = ring, .Duration = 1, .UseCurve = true}}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Transform"), HasSubstr("Speed"), HasSubstr("curve")));
}

TEST_F(TweenPathTest, TweenPathWaitsBeforeAndAfterEachSegment) {
    const TweenEnumeratorData up{.IsLocal = true,
                                 .To = {0, 2, 0},
                                 .Speed = 10,
                                 .DelayBefore = 0.1F,
                                 .DelayAfter = 0.2F,
                                 .OnFinish = [this] { ++finished; }};
    const TweenEnumeratorData across{.To = {90, 2, 0}, .Speed = 100};
    StartRoutine(VarnExtensions::TweenPath(*ring, {up, across}));
    Wait(0.2);
    // After the delay of 0.1 s, another 0.1 s brings the ring halfway. The time is thus 2 / 10 =
    // 0.2 s, measured in x and y only, although z travels from 5 to 0 as well.
    EXPECT_THAT(ring->LocalPosition(), IsAt(0, 1, 2.5));
    Wait(0.26);
    // The ring arrives at 0.3 s, but OnFinish comes only after DelayAfter, at about 0.5 s, so
    // nothing is counted yet at 0.46 s.
    EXPECT_EQ(finished, 0);
    Wait(0.2);
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(ring->Position(), IsAt(90, 2));
}

TEST_F(TweenPathTest, RxMoveTakesSecondsForEachUnitAndEndsAtItsDestinationWhateverTheCurve) {
    // The curve stays at 0.5 after its last key, which holds the ring halfway, at (102, 0, 7),
    // until the time is up.
    const AnimationCurve halfway{{{0, 0}, {0.5F, 0.5F}}};
    const Subscription move = StartRoutine(MyTransformExtensions::RxMove(*ring, {104, 0, 9}, 0.5F, halfway));
    Wait(1.9);
    EXPECT_THAT(ring->Position(), IsAt(102, 0, 7));
    // Four units in x at 0.5 s each make 2 s, with the change in z not counted. The total wait of
    // 2.02 s is just past that.
    Wait(0.12);
    EXPECT_TRUE(move.IsDisposed());
    EXPECT_THAT(ring->Position(), IsAt(104, 0, 9));

    // With zero seconds for each unit the move is complete as soon as Subscribe returns.
    MyTransformExtensions::RxLocalMoveAsObservable(*ring, {1, 1, 1}, 0).Subscribe();
    EXPECT_THAT(ring->Position(), IsAt(101, 1, 1));
}

TEST(EaseEnum, EachMemberIsTheEaseOfItsName) {
    for (const Enumerator& ease : Enumerators<Ease>()) {
        const std::string name = ease.name == "Linear" ? "Linear" : "Ease" + std::string(ease.name);
        const Enumerator* member = FindEnumerator(Enumerators<EaseEnum>(), name);
        // The members are matched by name, so the two enums need not number them alike. Comparing
        // at 0.3 tells more than 0.5 would, where symmetric in-out eases all give 0.5.
        ASSERT_NE(member, nullptr) << name;
        EXPECT_EQ(Eased(EaseEnum{member->value}, 0.3F), Eased(Ease{ease.value}, 0.3F)) << name;
    }
    // The loop never looks up Spring, as it asks only for Linear and names that begin with Ease.
    EXPECT_NEAR(Eased(EaseEnum::Spring, 0.5F), 1.05102, 1e-4);
}

}  // namespace
}  // namespace quoits

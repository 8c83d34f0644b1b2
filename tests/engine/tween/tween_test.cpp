/*
 * Runs tweens frame by frame and compares the values and notes they leave behind. The fixture
 * holds one box as the target, one float for tweens to write and a list of texts that callbacks
 * append to; a test starts tweens, steps frames and then reads these. The expected numbers rest on
 * a frame of 0.02 seconds: a linear tween from 0 to 10 over 0.1 seconds stands at 2 after one
 * frame.
 */
#include "engine/tween/tween.h"

#include "engine/base/error.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rx/time.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class TweenTest : public EngineTest {
protected:
    /// A straight tween of `value`, whose target is `box`.
    Tween ValueTo(float to, float duration) {
        // Linear replaces the default ease, so expected values are plain proportions of the time
        // gone by.
        return Tweens::Field(*box, value, to, duration).SetEase(Ease::Linear);
    }

    // Steps before it reads, so the first entry is the value after one frame and not the start
    // value.
    std::vector<float> ValuesOver(int frames) {
        std::vector<float> values;
        for (int i = 0; i < frames; ++i) {
            Frames();
            values.push_back(value);
        }
        return values;
    }

    static auto Near(const std::vector<float>& values) { return Pointwise(FloatNear(1e-3F), values); }

    Action Note(const std::string& text) {
        // The text is copied into the action, which may run long after the argument is gone.
        return [this, text] { notes.push_back(text); };
    }

    Ref<Transform> box = &SceneObject::Create("Box").GetTransform();
    float value = 0;
    std::vector<std::string> notes;
};

// Both parameters are taken by value and so live in the coroutine's frame. References would dangle
// once the routine is suspended, since callers pass temporaries.
Routine AwaitThen(Tween tween, Action action) {
    const Observable<Unit> completion = tween.Completion();
    co_await completion;
    action();
}

TEST_F(TweenTest, EasesOutByDefaultAndEndsExactlyOnTimeEvenWhenSwitchedOff) {
    box->SetLocalPosition({0.1F, 0, 0});
    const Tween tween = Tweens::LocalMove(*box, {0.7F, 4, 0}, 1).OnComplete(Note("done"));
    box->SetActive(false);
    Wait(0.5);
    // Easing out, half the time gives 1 - 0.5 * 0.5 = 0.75 of the way, and 0.75 of 4 is 3.
    EXPECT_NEAR(box->LocalPosition().y, 3, 1e-4);
    // Half a second was 25 frames; 24 more make 49, one short of the full second.
    Frames(24);
    EXPECT_TRUE(tween.IsActive());
    Frames();
    // Compared exactly: 0.1 + (0.7 - 0.1) need not round to 0.7, so the last step has to give the
    // end value itself.
    EXPECT_EQ(box->LocalPosition(), Vec3(0.7F, 4, 0));
    EXPECT_FALSE(tween.IsActive());
    Frames();
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, ReadsItsStartValueAfterTheDelay) {
    ValueTo(10, 0.04F).SetDelay(0.05F);
    Frames();
    value = 6;
    // The first entry, at 0.04 seconds, still lies within the delay. At 0.06 the tween is 0.01
    // into its 0.04, a quarter of the way from 6 to 10, which gives 7; at 0.08 it is three
    // quarters along.
    EXPECT_THAT(ValuesOver(4), Near({6, 7, 9, 10}));
}

TEST_F(TweenTest, NoDurationGivesTheEndValueAndNoNumberIsRefused) {
    // Without a duration even an endless tween ends in its first frame, with one update and one
    // completion.
    ValueTo(3, 0).SetLoops(Tween::kEndless).OnUpdate(Note("update")).OnComplete(Note("done"));
    EXPECT_THAT(ValuesOver(2), Near({3, 3}));
    EXPECT_THAT(notes, ElementsAre("update", "done"));
    EXPECT_THROW(ValueTo(1, std::nanf("")), ArgumentOutOfRangeError);
}

TEST_F(TweenTest, Loops) {
    // Each frame covers 0.4 of a loop, and what is left over carries into the next one. At 0.06
    // seconds the second loop is 0.01 old: a restart shows 1, the way back shows 4.
    const struct {
        int count;
        LoopType type;
        std::vector<float> values;
    } cases[] = {
        {2, LoopType::Restart, {2, 4, 1, 3, 5, 5, 5, 5}},
        {2, LoopType::ThereAndBack, {2, 4, 4, 2, 0, 0, 0, 0}},
        {3, LoopType::ThereAndBack, {2, 4, 4, 2, 0, 2, 4, 5}},
        {Tween::kEndless, LoopType::ThereAndBack, {2, 4, 4, 2, 0, 2, 4, 4}},
    };
    for (const auto& [count, type, values] : cases) {
        value = 0;
        const Tween tween = ValueTo(5, 0.05F).SetLoops(count, type);
        EXPECT_THAT(ValuesOver(8), Near(values)) << count;
        // The endless case has to stay last, as its tween is still running and would write to the
        // value of a case after it.
        EXPECT_EQ(tween.IsActive(), count == Tween::kEndless);
    }
}

TEST_F(TweenTest, OnlyAnUnscaledTweenRunsWhileTimeStandsStill) {
    Time::SetScale(0);
    ValueTo(1, 0.1F);
    // Delay and duration fill the 0.2 seconds exactly, so the delay must run on unscaled time too.
    Tweens::Scale(*box, {2, 2, 2}, 0.1F).SetDelay(0.1F).SetUnscaledTime();
    Wait(0.2);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(box->localScale, Vec3(2));
}

TEST_F(TweenTest, FollowsACurveBeyondItsEndValueAndSnaps) {
    // A quarter of the time gives 0.62, thus 6.2, which snaps to 6. The middle key overshoots to
    // 12.4, and halfway down from it 11.2 snaps to 11.
    ValueTo(10, 0.08F)
        .SetEase(AnimationCurve{{{0, 0, 0, 2.48F}, {0.5F, 1.24F, 2.48F, 0}, {1, 1}}})
        .SetSnapping();
    EXPECT_THAT(ValuesOver(4), ElementsAre(6, 12, 11, 10));
}

TEST_F(TweenTest, KillingByTargetLeavesTheValueAndSparesOtherComponents) {
    // The sprite sits on the same object as the box's transform, yet is a target of its own.
    auto& sprite = box->Object().AddComponent<SpriteRenderer>();
    ValueTo(10, 0.1F).OnComplete(Note("value"));
    Tweens::Fade(sprite, 0, 0.1F).OnComplete(Note("fade"));
    Frames();
    Tweens::Kill(*box);
    EXPECT_FALSE(Tweens::IsTweening(*box));
    EXPECT_TRUE(Tweens::IsTweening(sprite));
    Wait(0.2);
    EXPECT_NEAR(value, 2, 1e-4);
    EXPECT_EQ(sprite.color, (Color{1, 1, 1, 0}));
    EXPECT_THAT(notes, ElementsAre("fade"));
}

TEST_F(TweenTest, ARoutineGoesOnHoweverTheAwaitedTweenEnds) {
    const Tween killed = ValueTo(1, 9);
    // An empty tween counts as over, so its routine does not wait for an end that would never
    // come.
    StartRoutine(AwaitThen(Tween(), Note("over already")));
    StartRoutine(AwaitThen(ValueTo(1, 0.1F), Note("completed")));
    StartRoutine(AwaitThen(killed, Note("killed")));
    StartRoutine(AwaitThen(ValueTo(1, 9), Note("target destroyed")));
    Wait(0.2);
    EXPECT_THAT(notes, ElementsAre("over already", "completed"));
    killed.Kill();
    box->Object().Destroy();
    Frames(3);
    EXPECT_THAT(notes, ElementsAre("over already", "completed", "killed", "target destroyed"));
}

TEST_F(TweenTest, ACallbackMayKillTweensAndStartMany) {
    ValueTo(1, 0).OnComplete([this] {
        // The kill reaches the second tween before its turn in the same frame, so 2 is never
        // written. The hundred new ones first run in the next frame; starting so many puts a
        // strain on a list that is being walked.
        Tweens::Kill(*box);
        for (int i = 0; i < 100; ++i) ValueTo(3, 0);
    });
    ValueTo(2, 0).OnComplete(Note("killed"));
    EXPECT_THAT(ValuesOver(2), ElementsAre(1, 3));
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, NothingIsCalledOnceACallbackHasDestroyedTheTarget) {
    // The first update handler destroys the target, which silences the handlers after it, the
    // completion and the other tween.
    ValueTo(1, 0)
        .OnUpdate([this] { box->Object().DestroyImmediately(); })
        .OnUpdate(Note("update"))
        .OnComplete(Note("done"));
    ValueTo(2, 0);
    EXPECT_THAT(ValuesOver(2), ElementsAre(1, 1));
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndAFailingSetterEndsItsTween) {
    // Takes any arguments, so the same lambda can stand in for a setter and for a callback.
    const auto fail = [](const char* text) { return [text](auto...) { throw Error(text); }; };
    Tweens::To(
        *box, [] { return 0; }, fail("set"), 5, 9)
        .OnComplete(Note("never"));
    ValueTo(1, 0.04F).OnUpdate(fail("update")).OnComplete(fail("complete")).OnComplete(Note("done"));
    // The failing tween would last 9 seconds, so a single "set" in three frames shows that it was
    // dropped. The other runs for two frames and logs "update" in both; its second completion
    // handler still runs after the first has thrown.
    Frames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("set"), testing::HasSubstr("update"),
                                          testing::HasSubstr("update"), testing::HasSubstr("complete")));
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, TransformTweensWorkInTheirOwnSpaces) {
    LoadScene(R"([{"name": "Panel", "rect": {"position": [10, 0], "rotation": 10}, "children": [
        {"name": "Flyer"}, {"name": "Slider", "rect": {"anchor": [1, 1]}}]}])");
    auto& flyer = Get<Transform>("Flyer");
    auto& slider = Get<RectTransform>("Slider");
    Tweens::Move(flyer, {1, 2, 0}, 0.2F);
    // The flyer inherits 10 degrees from its panel. The short way to 330 is 40 degrees backwards,
    // so half the time leads to -10, which is 350.
    Tweens::Rotate(flyer, {0, 0, 330}, 0.2F).SetEase(Ease::Linear);
    // Two tweens share one position, and each must leave the other's axis alone.
    Tweens::AnchoredMoveX(slider, 5, 0.2F);
    Tweens::AnchoredMoveY(slider, 7, 0.1F);
    Wait(0.1);
    EXPECT_NEAR(EulerZ(flyer.Rotation()), 350, 0.01) << "by the shortest way";
    Wait(0.1);
    EXPECT_LT(glm::distance(flyer.Position(), Vec3(1, 2, 0)), 1e-4);
    EXPECT_EQ(slider.AnchoredPosition(), Vec2(5, 7));
}

}  // namespace
}  // namespace quoits

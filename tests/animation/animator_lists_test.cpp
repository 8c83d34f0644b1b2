/*
 * Checks how animators behave when they are run together, in game time and one after another. Each
 * test builds a small scene from JSON, starts animators through the list helpers, a single
 * animator or an invoker, and then compares durations, scales or on and off states as time is
 * stepped forward. Within a test the steps build on each other, so the state that one leaves is
 * where the next begins.
 */
#include "animation/animator_lists.h"

#include "animation/rx_animator.h"
#include "animation/rx_animator_set_active.h"
#include "engine/rx/time.h"
#include "game_support/animation_test.h"

namespace quoits {
namespace {

namespace Animators = RxAnimatorControllerExtension;

using AnimatorListTest = AnimationTest;

TEST_F(AnimatorListTest, AListEndsWithItsSlowestAnimator) {
    LoadScene(R"([{"name": "A", "components": {"RxAnimator": {"scaleIn": true, "afterMoveOutDelay": 2}}},
                  {"name": "B", "components": {"RxAnimator": {"scaleIn": true, "scaleInTime": 1.2}}}])");
    const std::vector<Ref<RxAnimator>> list{&Get<RxAnimator>("A"), &Get<RxAnimator>("B")};
    // B sets the length on the way in with its `scaleInTime` of 1.2; on the way out it is A, whose
    // delay of 2 outlasts B.
    EXPECT_THAT(Play(Animators::WhenAllMoveIn(list)), About(1.2, 0));
    EXPECT_THAT(Play(Animators::WhenAllResetThenMoveOut(list)), About(2, 0));
    EXPECT_THAT(Scale("B"), IsAt(0, 0));
    EXPECT_THAT(Play(Animators::WhenAllMoveInThenOut(list)), About(2, 0));
    // An empty list must finish at once instead of waiting for an animator that does not exist.
    EXPECT_EQ(Play(Animators::WhenAllMoveIn(std::vector<Ref<BaseRxAnimator>>())), 0);

    Animators::MoveIn(list);
    Animators::Enable(list, false);
    Wait(1);
    // `Enable` with false does not cut the run short: after 1 second B still has 0.2 of its 1.2 to
    // go.
    EXPECT_TRUE(Animators::IsAnimating(list));
    Wait(0.2);
    EXPECT_FALSE(Animators::IsAnimating(list));
    Animators::MoveOut(list);
    EXPECT_FALSE(IsOn("B"));
    BaseActionScriptListExtensions::Prepare(list);
    EXPECT_THAT(Scale("A"), IsAt(0, 0));
    Animators::SetAtAnimationIn(list);
    EXPECT_THAT(Scale("A"), IsAt(1, 1));
    BaseActionScriptListExtensions::StartAction(list);
    EXPECT_TRUE(Animators::IsAnimating(list));
}

TEST_F(AnimatorListTest, TheSwitchingAnimatorWaitsInGameTime) {
    Place(R"("RxAnimatorSetActive": {"DelayBeforeIn": 1, "DelayBeforeOut": 0.5, "ResetOnStart": true})",
          false);
    auto& animator = Get<RxAnimatorSetActive>("It");
    Time::SetScale(0);
    animator.Animator_In();
    // These two seconds pass at scale 0 and must not count towards the delay of 1. After 0.98 at
    // normal scale the object is therefore still off, and the next frames bring it on.
    Wait(2);
    Time::SetScale(1);
    Wait(0.98);
    EXPECT_FALSE(IsOn());
    Frames();
    EXPECT_TRUE(IsOn());
    EXPECT_THAT(Play(animator.IO_AnimatorOut()), About(0.5, 0));
    EXPECT_FALSE(IsOn());

    // Goes on and off within two calls of `Frames`, without the waits of 1 and 0.5 seconds.
    animator.Animator_InThenOut();
    Frames();
    EXPECT_TRUE(IsOn());
    Frames();
    EXPECT_FALSE(IsOn());
}

TEST_F(AnimatorListTest, TheInvokerStartsOneAnimatorEachFrame) {
    LoadScene(R"([{"name": "First", "components": {"RxAnimator": {}}},
        {"name": "It", "components": {"ListActionScriptInvoker": {"InitAnimator": ["First"], "AddedAnimatorParent": ".", "Gap": 2}},
         "children": [{"name": "Second", "components": {"RxAnimator": {"scaleIn": true}}}, {"name": "Plain"},
                      {"name": "Third", "components": {"RxAnimator": {}}}]}])");
    Get<ListActionScriptInvoker>("It").StartAction();
    // Nothing is on at first; then First, Second and Third follow one at a time. Plain has no
    // animator and takes up no turn, so Third comes directly after Second.
    for (int shown = 0; shown <= 3; ++shown, Frames()) {
        EXPECT_THAT((std::vector{IsOn("First"), IsOn("Second"), IsOn("Third")}),
                    testing::ElementsAre(shown > 0, shown > 1, shown > 2));
    }
    EXPECT_TRUE(Get<RxAnimator>("Second").IsAnimating());
}

}  // namespace
}  // namespace quoits

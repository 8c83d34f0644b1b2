/*
 * Drives animators through their In and Out commands and checks pose, alpha, pointer blocking,
 * sounds and particles at chosen moments. Move, scale and fade are separate channels that run side
 * by side, each with its own delay and time, and a phase ends with the slowest of them. Where a
 * scene gives no time, a channel takes 0.5 s, which the sums below build on. The Animator_ calls
 * start a phase at once, while the IO_ calls return an observable whose own animation runs once it
 * is subscribed to. An animator with an In channel keeps its object switched off until that In
 * starts.
 */
#include "animation/rx_animator.h"

#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rx/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game_support/animation_test.h"
#include "game_support/shell_test.h"

namespace quoits {
namespace {

using testing::HasSubstr;

class RxAnimatorTest : public AnimationTest {
protected:
    static RxAnimator& Animator(std::string_view name = "It") { return Get<RxAnimator>(name); }
    int SoundsHeard() { return SizeOf(TheAudio().effects); }
};

// In lasts 1.4 s: the move ends at 1, the scale at 0.2 + 1 = 1.2, and the fade at 1 plus 0.4 of
// waiting. Out names no times and lasts 0.5 s. The group's own alpha of 0.8 is the value that the
// fade in must end at.
constexpr std::string_view kAllChannels = R"(
    "CanvasGroup": {"alpha": 0.8},
    "RxAnimator": {
        "moveIn": true, "moveInFrom": [110, 20], "moveInTime": 1, "moveInEase": "Linear",
        "scaleIn": true, "scaleInTime": 1, "scaleInDelay": 0.2, "scaleInEase": "Linear",
        "fadeIn": true, "fadeInTime": 1, "fadeInEase": "Linear", "afterFadeInDelay": 0.4,
        "moveOut": true, "moveOutTo": [10, -80], "moveOutEase": "Linear",
        "scaleOut": true, "scaleOutTo": [2, 2],
        "fadeOut": true, "fadeOutTo": 0.1
    })";

TEST_F(RxAnimatorTest, MovesEveryChannelInAndOutWhileTimeStandsStill) {
    Place(kAllChannels);
    // A time scale of 0 shows that the animator runs on real time; on scaled time nothing would
    // move.
    Time::SetScale(0);
    const CanvasGroup& group = Get<CanvasGroup>("It");
    EXPECT_FALSE(IsOn());

    Animator().Animator_In();
    EXPECT_TRUE(IsOn());
    EXPECT_EQ(Animator().State, RxAnimatorState::MovingIn);
    Wait(0.5);
    // Half a second in, the move has covered half the way from 110 to 10, the scale has had 0.3 s
    // after its delay, and the alpha is at half of 0.8.
    EXPECT_THAT(Position(), IsAt(60, 20));
    EXPECT_THAT(Scale(), IsAt(0.3, 0.3));
    EXPECT_NEAR(group.alpha, 0.4, 1e-3);
    EXPECT_FALSE(group.blocksRaycasts);
    Wait(0.8);
    EXPECT_THAT(Position(), IsAt(10, 20));
    EXPECT_THAT(Scale(), IsAt(1, 1));
    EXPECT_TRUE(group.blocksRaycasts);
    // At 1.3 s every channel has arrived and the pointer is taken again, but the wait after the
    // fade still has 0.1 s to run.
    EXPECT_TRUE(Animator().IsAnimating());
    Wait(0.1);
    EXPECT_FALSE(Animator().IsAnimating());
    EXPECT_EQ(Animator().State, RxAnimatorState::Idle);

    EXPECT_THAT(Play(Animator().IO_AnimatorOut()), About(0.5));
    EXPECT_THAT(Position(), IsAt(10, -80));
    EXPECT_THAT(Scale(), IsAt(2, 2));
    EXPECT_FLOAT_EQ(group.alpha, 0.1F);
    EXPECT_FALSE(group.blocksRaycasts);
    EXPECT_FALSE(IsOn());
    EXPECT_EQ(Animator().State, RxAnimatorState::Reset);
}

TEST_F(RxAnimatorTest, TheRestPoseEndsTheMotionAndTakesThePointerAgain) {
    Place(kAllChannels);
    Animator().Animator_In();
    Wait(0.3);
    Animator().SetAtAnimationIn();
    Frames(2);
    EXPECT_THAT(Position(), IsAt(10, 20));
    EXPECT_THAT(Scale(), IsAt(1, 1));
    EXPECT_FLOAT_EQ(Get<CanvasGroup>("It").alpha, 0.8F);
    EXPECT_TRUE(Get<CanvasGroup>("It").blocksRaycasts);
}

TEST_F(RxAnimatorTest, AFadeInThatEndsDuringAnOutDoesNotTakeThePointerAgain) {
    Place(kAllChannels);
    Animator().Animator_In();
    Wait(0.8);
    Animator().Animator_Out();
    // The fade in was due to end at 1 s, while Out began at 0.8 s and ends at 1.3 s. This check at
    // 1.15 s lies between the two, when a fade in that had lived on would have given the pointer
    // back.
    Wait(0.35);
    ASSERT_TRUE(IsOn());
    EXPECT_FALSE(Get<CanvasGroup>("It").blocksRaycasts);
}

TEST_F(RxAnimatorTest, AResetUndoesAnOutThatHasNoIn) {
    Place(R"("CanvasGroup": {}, "RxAnimator": {"moveOut": true, "scaleOut": true, "fadeOut": true})");
    EXPECT_TRUE(IsOn());
    Play(Animator().IO_AnimatorOut());
    Animator().ResetAnimation(true);
    EXPECT_TRUE(IsOn());
    EXPECT_THAT(Position(), IsAt(10, 20));
    EXPECT_THAT(Scale(), IsAt(1, 1));
    EXPECT_EQ(Get<CanvasGroup>("It").alpha, 1);
    EXPECT_TRUE(Get<CanvasGroup>("It").blocksRaycasts);
}

TEST_F(RxAnimatorTest, FadesTheFirstThingThatHasAnAlpha) {
    const std::string animator = R"("RxAnimator": {"fadeIn": true, "fadeInFrom": 0.25})";
    LoadScene(fmt::format(R"([
        {{"name": "Group", "components": {{"Image": {{}}, "CanvasGroup": {{}}, {0}}}}},
        {{"name": "Image", "components": {{"Image": {{"color": "#FF0000"}}, {0}}}}},
        {{"name": "Sprite", "components": {{"SpriteRenderer": {{}}, {0}}}}},
        {{"name": "Styled", "components": {{"StyledLabel": {{}}, {0}}}}},
        {{"name": "Label", "components": {{"Label": {{}}, {0}}}}},
        {{"name": "Bare", "components": {{{0}}}}}])",
                          animator));
    for (const char* name : {"Group", "Image", "Sprite", "Styled", "Label", "Bare"})
        Animator(name).Animator_In();
    // No time passes before these checks, so they read the alpha that the fade starts from. Where
    // a group and an image share an object, the group fades and the image keeps its 1.
    EXPECT_EQ(Get<CanvasGroup>("Group").alpha, 0.25F);
    EXPECT_EQ(Get<Image>("Group").color->a, 1);
    EXPECT_EQ(Get<Image>("Image").color, (Color{1, 0, 0, 0.25F}));
    EXPECT_EQ(Get<SpriteRenderer>("Sprite").color->a, 0.25F);
    EXPECT_EQ(Get<StyledLabel>("Styled").color->a, 0.25F);
    EXPECT_EQ(Get<Label>("Label").color->a, 0.25F);
}

TEST_F(RxAnimatorTest, TimePassesForDelaysAndForChannelsThatMoveNothing) {
    LoadScene(R"([
        {"name": "Lamp", "active": false},
        {"name": "It", "components": {"RxAnimator": {
            "moveIn": true, "moveInType": "ParentPosition", "moveInFrom": [9, 9], "moveInDelay": 0.1,
            "afterScaleOutDelay": 0.3, "DelayBeforeIn": 0.2, "DelayBeforeOut": 0.2,
            "afterInAction": [{"target": "Lamp", "operation": "SetActive", "argument": "true"}]}}}])");
    Animator().Animator_In();
    Wait(0.1);
    EXPECT_FALSE(Animator().IsAnimating() || IsOn());
    // In takes 0.2 s of waiting, 0.1 of move delay and 0.5 of move, 0.8 s together, although the
    // move has no parent to go by and changes nothing. This check at 0.78 s falls just before the
    // closing action.
    Wait(0.68);
    EXPECT_THAT(Position(), IsAt(0, 0));
    EXPECT_FALSE(IsOn("Lamp"));
    Frames();
    EXPECT_TRUE(IsOn("Lamp"));
    // Out has no channel switched on, yet afterScaleOutDelay still counts: 0.2 + 0.3 = 0.5 s.
    EXPECT_THAT(Play(Animator().IO_AnimatorOut()), About(0.5, 0));
}

TEST_F(RxAnimatorTest, APopGoesThereAndBack) {
    Place(
        R"("RxAnimator": {"scaleOut": true, "scaleOutPop": true, "scaleOutTo": [2, 2], "scaleOutTime": 0.4})");
    Animator().Animator_Out();
    Wait(0.2);
    EXPECT_THAT(Scale(), IsAt(2, 2));
    Wait(0.2);
    EXPECT_THAT(Scale(), IsAt(1, 1));

    Play(Animator().IO_AnimatorInThenOut());
    EXPECT_THAT(Scale(), IsAt(2, 2)) << "in-then-out never pops";
}

TEST_F(RxAnimatorTest, TheInSoundPlaysOnceAtItsMoment) {
    Place(R"("Image": {}, "RxAnimator": {"AnimInClip": "audio/select.wav",
        "moveIn": true, "moveInDelay": 0.1, "scaleIn": true, "scaleInDelay": 0.2, "fadeIn": true, "fadeInDelay": 0.3})");
    using enum WhenSoundStart;
    // A start moment is its channel's delay, and the finish comes 0.5 s later, for example 0.2 +
    // 0.5 = 0.7 for the scale.
    const std::vector<std::pair<WhenSoundStart, double>> cases{
        {OnStartAnim, 0},    {OnStartMove, 0.1},   {OnStartScale, 0.2}, {OnStartFade, 0.3},
        {OnFinishMove, 0.6}, {OnFinishScale, 0.7}, {OnFinishFade, 0.8}};
    for (const auto& [moment, seconds] : cases) {
        SCOPED_TRACE(EnumName(moment));
        TheAudio().effects.clear();
        Animator().WhenSoundStartIn = moment;
        Animator().Animator_In();
        // The search gives up after a second, so that a sound that never comes fails the test
        // instead of hanging it.
        const double start = Time::Real();
        while (SoundsHeard() == 0 && Time::Real() < start + 1) Frames();
        EXPECT_THAT(Time::Real() - start, About(seconds, 0));
        Wait(1);
        EXPECT_EQ(SoundsHeard(), 1);
    }
}

TEST_F(RxAnimatorTest, ParticlesPlayAtTheStartAndNearTheEndOfIn) {
    LoadScene(R"([{"name": "It", "components": {"RxAnimator": {"scaleIn": true, "particleTimeAdjust": 0.2,
            "onStartParticleSystems": ["Dust"], "afterInParticleSystems": ["Stars"]}}},
        {"name": "Dust", "active": false, "components": {"ParticleEffect": {"playOnEnable": false}}},
        {"name": "Stars", "active": false, "components": {"ParticleEffect": {"playOnEnable": false}}}])");
    Animator().Animator_In();
    // Stars are due 0.2 s before the end of the 0.5 s scale, at 0.3 s, which is just after this
    // moment.
    Wait(0.28);
    EXPECT_TRUE(Get<ParticleEffect>("Dust").IsPlaying());
    EXPECT_FALSE(IsOn("Stars"));
    Frames();
    EXPECT_TRUE(Get<ParticleEffect>("Stars").IsPlaying());
    Animator().Prepare();
    EXPECT_FALSE(IsOn("Dust"));
}

// The first animator takes 0.5 s in, 1 s of waiting and 0.5 s out. Next then takes 0.5 s in and no
// time out, having no Out channel, so the whole chain ends at 2.5 s.
constexpr std::string_view kPair = R"([
    {"name": "It", "components": {"RxAnimator": {"scaleIn": true, "scaleOut": true, "DelayBeforeOut": 1,
        "AnimOutClip": "audio/select.wav", "NextInThenOut": "Next"}}},
    {"name": "Next", "components": {"RxAnimator": {"scaleIn": true}}}])";

TEST_F(RxAnimatorTest, InThenOutHandsOverToTheNextAndWaitsForIt) {
    LoadScene(kPair);
    bool done = false;
    Animator().IO_AnimatorInThenOut().Subscribe([&] { done = true; });
    Wait(1.4);
    EXPECT_TRUE(Animator().IsAnimating() && IsOn() && !IsOn("Next"));
    // By 2.1 s the first animator has gone and Next is 0.1 s into its In, so the chain as a whole
    // is not done.
    Wait(0.7);
    EXPECT_TRUE(!Animator().IsAnimating() && !IsOn() && IsOn("Next") && !done);
    Wait(0.5);
    EXPECT_TRUE(done && !IsOn("Next"));
}

TEST_F(RxAnimatorTest, LoopsThatTakeNoTimeRaiseAnErrorAndEnd) {
    // Naming itself as the next one makes a chain without end, and with no channels or delays it
    // would spin within a single frame.
    Place(R"("RxAnimator": {"NextInThenOut": "."})");
    Animator().Animator_InThenOut();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("takes no time")));
    Animator().NextInThenOut = nullptr;
    Animator().Animator_InThenOutIdle();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("without ever waiting")));
}

TEST_F(RxAnimatorTest, TheIdleLoopRunsOnceHoweverOftenItIsStartedAndUntilItIsDestroyed) {
    LoadScene(kPair);
    Animator().Animator_InThenOutIdle();
    Animator().Animator_InThenOutIdle();
    Wait(7);
    // Two loops side by side would sound twice as often.
    EXPECT_EQ(SoundsHeard(), 3);
    Animator().DestroyIdle();
    Wait(7);
    EXPECT_EQ(SoundsHeard(), 3);
    EXPECT_FALSE(IsOn());
}

TEST_F(RxAnimatorTest, OthersGetEveryCommandButAreNotWaitedFor) {
    LoadScene(R"([{"name": "It", "components": {"RxAnimator": {"scaleIn": true, "Others": ["Slow"]}}},
        {"name": "Slow", "components": {"RxAnimator": {"scaleIn": true, "scaleInTime": 2}}}])");
    const Observable<Unit> in = Animator().IO_AnimatorIn();
    // Calling IO_AnimatorIn has already passed the command on to Slow, while the object itself
    // stays off until Play runs the observable.
    EXPECT_TRUE(IsOn("Slow") && !IsOn());
    EXPECT_THAT(Play(in), About(0.5, 0));
    EXPECT_TRUE(Animator("Slow").IsAnimating());
    Animator().Animator_Out();
    EXPECT_FALSE(IsOn("Slow"));

    // Slow is already listed by the first animator, so this closes a ring. Passing a command on
    // must then raise an error instead of going round for ever.
    Animator("Slow").Others = {&Animator()};
    EXPECT_THAT(ErrorOf([] { Animator().Prepare(); }), HasSubstr("lead back"));
}

TEST_F(RxAnimatorTest, ReverseSwapsInAndOut) {
    Place(R"("RxAnimator": {"Reverse": true, "moveOut": true, "moveOutTo": [50, 0]})");
    Play(Animator().IO_AnimatorIn());
    EXPECT_THAT(Position(), IsAt(50, 0));
    EXPECT_FALSE(IsOn());
    Play(Animator().IO_AnimatorOut());
    EXPECT_TRUE(IsOn());
}

TEST_F(RxAnimatorTest, DestructionEndsEverythingQuietly) {
    Place(R"("RxAnimator": {"moveIn": true, "moveInDelay": 0.3, "WhenSoundStartIn": "OnStartMove",
        "AnimInClip": "audio/select.wav"})");
    Animator().Animator_In();
    // The sound was due at 0.3 s, when the move starts, so destruction comes first.
    Object("It").Destroy();
    Wait(1);
    EXPECT_EQ(SoundsHeard(), 0);
}

/// A panel that starts switched off, so that nothing in it has woken.
class UnwokenAnimatorTest : public RxAnimatorTest {
protected:
    // ResetOnStart is set on both the panel and Title, so the first switching on brings a reset
    // with it. The tests below wake the panel in different ways, and that reset must not undo what
    // they show.
    UnwokenAnimatorTest() {
        LoadScene(R"([{"name": "It", "active": false, "transform": {"position": [10, 20]},
            "components": {
                "RxAnimator": {"scaleIn": true, "ResetOnStart": true, "Others": ["Title"], "AnimInClip": "audio/select.wav"},
                "RxAnimator#second": {"moveIn": true}},
            "children": [{"name": "Title", "components": {"RxAnimator": {"scaleIn": true, "ResetOnStart": true}}}]}])");
    }

    void ExpectShownOnce() {
        Wait(0.5);
        EXPECT_TRUE(Object("Title").IsActiveInHierarchy());
        EXPECT_THAT(Scale(), IsAt(1, 1));
        EXPECT_THAT(Scale("Title"), IsAt(1, 1));
        // A count of 2 would mean that In had been started twice.
        EXPECT_EQ(SoundsHeard(), 1);
    }
};

TEST_F(UnwokenAnimatorTest, ShowsWhenItsOwnInWakesIt) {
    // In switches the object on, which with startOnEnable set is a reason of its own to start; the
    // two must come to a single showing.
    Animator().startOnEnable = true;
    Animator().IO_AnimatorIn().Subscribe();
    ExpectShownOnce();
}

TEST_F(UnwokenAnimatorTest, ShowsWhenAPopupWakesItAndMovesItIn) {
    Object("It").SetActive(true);
    Animator().Animator_In();
    ExpectShownOnce();
}

TEST_F(UnwokenAnimatorTest, ShowsWhenAPopupWakesItAndPutsItAtRest) {
    Animator().CheckRegister();
    Object("It").GetComponents<RxAnimator>().back()->CheckRegister();
    Object("It").SetActive(true);
    Animator().SetAtAnimationIn();
    EXPECT_TRUE(Object("Title").IsActiveInHierarchy());
    EXPECT_THAT(Scale("Title"), IsAt(1, 1));
}

TEST_F(RxAnimatorTest, StartOnEnablePlaysEachTimeFromTheVeryFirst) {
    Place(R"("RxAnimator": {"startOnEnable": true, "scaleIn": true})", false);
    for (int time = 0; time < 2; ++time) {
        Object("It").SetActive(true);
        EXPECT_THAT(Scale(), IsAt(0, 0));
        Wait(0.5);
        EXPECT_THAT(Scale(), IsAt(1, 1));
        EXPECT_TRUE(IsOn());
        Object("It").SetActive(false);
    }
}

TEST_F(RxAnimatorTest, AButtonInTheSceneMovesItIn) {
    LoadScene(R"([{"name": "Camera", "components": {"Camera": {}}},
        {"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}}, "children": [
            {"name": "It", "rect": {"position": [0, 300]}, "components": {"RxAnimator": {"moveIn": true}}},
            {"name": "Open", "rect": {}, "components": {"Image": {},
                "Button": {"onClick": [{"target": "It", "operation": "Animator_In"}]}}}]}])");
    Tap("Open");
    EXPECT_TRUE(Animator().IsAnimating());
}

using RxAnimatorInShellTest = ShellTest;

TEST_F(RxAnimatorInShellTest, FliesFromOnePlaceOfTheTopBarToAnother) {
    LoadScene(R"([
        {"name": "Bar", "rect": {"position": [0, 400]}, "components": {"LocationManager": {"Locations": ["Gold", "Gem"]}},
         "children": [{"name": "Gold", "rect": {"position": [-50, 0]}, "components": {"LocationItem": {}}},
                      {"name": "Gem", "rect": {"position": [50, 0]}, "components": {"LocationItem": {"LocationEnum": "GEM"}}}]},
        {"name": "Tray", "rect": {"position": [30, 30], "size": [200, 200]}, "children": [
            {"name": "Flyer", "rect": {"anchor": [0, 1]}, "components": {"RxAnimator": {
                "moveIn": true, "moveInType": "LocationManager",
                "moveOut": true, "moveOutType": "LocationManager", "locationEnumOut": "GEM"}}}]}])");
    Shell().locationManager = &Get<LocationManager>("Bar");
    Shell().Current()->UseTopBar = true;
    Frames();

    Get<RxAnimator>("Flyer").Animator_InThenOut();
    // These are places in the world: Bar at (0, 400) plus Gold at (-50, 0). Flyer hangs under Tray
    // with another offset and anchor, so its local position would differ.
    EXPECT_THAT(Object("Flyer").GetTransform().Position(), IsAt(-50, 400));
    Wait(1.1);
    EXPECT_THAT(Object("Flyer").GetTransform().Position(), IsAt(50, 400));
}

}  // namespace
}  // namespace quoits

/*
 * Loads small scenes from JSON and checks what their cameras, sprites, materials, colliders and
 * particle effects yield. `Drawn` collects the quads of the current state without presenting a
 * frame, while `CountingDisplay` tells how many frames were really presented. Several tests let
 * the engine rest first and then make one change, to see when the picture is built and shown
 * again.
 */
#include "engine/ports/random.h"
#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rx/streams.h"
#include "engine/rx/time.h"
#include "engine/scene/collider.h"
#include "engine/tween/tween.h"
#include "support/counting_display.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WorldTest : public EngineTest {
protected:
    // The bar used by most scenes here. Its pivot sits a quarter of the way along the bottom edge,
    // so a flip moves it visibly.
    WorldTest() { AddAsset("art/bar.svg", R"(<svg width="200" height="100" data-pivot="0.25 0"/>)"); }

    static std::vector<Quad> Drawn() {
        DrawList list;
        Drawing::Collect(list);
        return {list.Quads().begin(), list.Quads().end()};
    }

    static std::vector<std::string> NamesAt(Vec2 point) {
        std::vector<std::string> names;
        for (const Ref<Collider2D>& collider : CollidersAt(point)) names.push_back(collider->ObjectName());
        return names;
    }
};

TEST_F(WorldTest, TheCameraMapsTheScreenToTheWorldAtEverySize) {
    LoadScene(R"([{"name": "Old", "components": {"Camera": {}}},
                  {"name": "Eye", "transform": {"position": [1, 2, -10]}, "components": {"Camera": {"orthographicSize": 4}}},
                  {"name": "Aside", "components": {"Camera": {"isMain": false}}}])");
    const Ref<Camera> camera = Camera::Main();
    // Both Old and Eye may be the main camera, and the later one wins; Aside opts out. Once Eye is
    // inactive, Old takes over.
    EXPECT_EQ(camera->ObjectName(), "Eye");
    // The orthographic size is half the visible height: with the eye at y = 2 and a size of 4, the
    // world's y = 6 is the top of the 960 pixels, and x = 1 is the middle of 540.
    EXPECT_EQ(camera->WorldToScreenPoint({1, 6}), Vec2(270, 960));

    Resize({1024, 512});
    EXPECT_EQ(camera->Aspect(), 2);
    // At twice the width, half the view is 8 units wide, so the left edge is 1 - 8 = -7. The
    // result lies at depth 0, not at the camera's -10.
    EXPECT_EQ(camera->ViewportToWorldPoint({0, 1}), Vec3(-7, 6, 0));
    camera->SetActive(false);
    EXPECT_EQ(Camera::Main()->ObjectName(), "Old");
}

TEST_F(WorldTest, ASpriteHangsFromItsPivotFlipsAboutItAndIsDrawnOnlyWhileItRuns) {
    LoadScene(R"([{"name": "Eye", "components": {"Camera": {"orthographicSize": 4.8}}},
                  {"name": "Bar", "transform": {"position": [1, 0], "scale": [1, 2, 0]},
                   "components": {"SpriteRenderer": {"sprite": "art/bar.svg"}}},
                  {"name": "Blank", "components": {"SpriteRenderer": {}}}])");
    // Corners 0 and 2 are opposite ones, so a flip shows as swapped x values.
    const auto box = [] {
        const Corners corners = At(Drawn(), 0).corners;
        return std::array{RoundToInt(corners[0].x), RoundToInt(corners[0].y), RoundToInt(corners[2].x),
                          RoundToInt(corners[2].y)};
    };
    auto& bar = Get<SpriteRenderer>("Bar");
    // The view is 9.6 units in 960 pixels, so a unit is 100 pixels and the pivot lies at (370,
    // 480). A quarter of the 200 pixels goes to its left, giving 320 to 520; the scale doubles the
    // height to 200.
    EXPECT_THAT(box(), ElementsAre(320, 480, 520, 680));
    bar.flipX = true;
    // Mirrored about the pivot: 370 + 50 = 420 to 370 - 150 = 220.
    EXPECT_THAT(box(), ElementsAre(420, 480, 220, 680));
    bar.drawMode = SpriteDrawMode::Stretched;
    bar.size = {4, 0.5F};
    // The size replaces that of the drawing, but pivot, flip and scale still apply: 400 wide from
    // 470 to 70, and 50 times 2 high.
    EXPECT_THAT(box(), ElementsAre(470, 480, 70, 580));
    bar.SetEnabled(false);
    EXPECT_THAT(Drawn(), IsEmpty());
}

TEST_F(WorldTest, AfterALongRestAChangeShowsAtOnceWithInputAndSoonWithout) {
    const auto& display = ThePorts().Provide<Display, CountingDisplay>();
    LoadScene(R"([{"name": "Bar", "components": {"SpriteRenderer": {"sprite": "art/bar.svg"}}}])");
    auto& bar = Get<SpriteRenderer>("Bar");
    // Four successive lengths of rest let the change fall at different points of any short cycle
    // of checks.
    for (int rest = 100; rest < 104; ++rest) {
        Frames(rest);
        const int drawn = display.frames;
        bar.flipX = !bar.flipX;
        // Input makes the engine look at once, so the flip shows in the frame of the key press.
        // Without input, the second flip may take up to four frames.
        PressKey("A");
        EXPECT_EQ(display.frames, drawn + 1);
        Frames(rest);
        bar.flipY = !bar.flipY;
        Frames(4);
        EXPECT_EQ(display.frames, drawn + 2);
    }
}

// The routine keeps a reference to the sprite, which therefore has to outlive the wait.
Routine FlipLater(SpriteRenderer& sprite, double seconds) {
    co_await Seconds{seconds};
    sprite.flipX = !sprite.flipX;
}

TEST_F(WorldTest, WhatATimerARoutineOrATweenBeginsAfterALongRestShowsInThatFrame) {
    const auto& display = ThePorts().Provide<Display, CountingDisplay>();
    LoadScene(R"([{"name": "Bar", "components": {"SpriteRenderer": {"sprite": "art/bar.svg"}}}])");
    auto& bar = Get<SpriteRenderer>("Bar");
    // Three ways to change the bar after a delay. The fade has no duration, so it jumps when the
    // delay is over, and halving the current alpha makes each round a real change.
    const std::function<void(float)> beginnings[] = {
        [&](float delay) { Streams::Timer(delay).Subscribe([&] { bar.flipX = !bar.flipX; }); },
        [&](float delay) { Streams::FromRoutine([&, delay] { return FlipLater(bar, delay); }).Subscribe(); },
        [&](float delay) { Tweens::Fade(bar, bar.color->a / 2, 0).SetDelay(delay); },
    };
    for (const auto& beginAfter : beginnings) {
        for (const float delay : {2.0F, 2.02F, 2.04F, 2.06F}) {
            Frames(10);
            const int drawn = display.frames;
            const std::vector<Quad> before = Drawn();
            beginAfter(delay);
            // Stops after the first frame in which the quads differ. The display must have been
            // given them in that same frame, so its count is already one higher.
            for (int frame = 0; frame < 200 && Drawn() == before; ++frame) Frames();
            EXPECT_EQ(display.frames, drawn + 1) << delay;
        }
    }
}

/// Counts the lists it is asked to add to.
class Tally final : public Drawable {
public:
    int lists = 0;

    void Draw(DrawList& /*list*/, const Affine& /*worldToScreen*/) override { ++lists; }
};

QUOITS_TYPE(Tally, Drawable);

TEST_F(WorldTest, AtRestATimerHasThePictureBuiltOnlyWhenItChangesWhatIsDrawn) {
    // Frames presented and lists built are counted apart: a tick that changes nothing may cause
    // neither, and the tint has to cause both.
    const auto& display = ThePorts().Provide<Display, CountingDisplay>();
    LoadScene(
        R"([{"name": "Bar", "components": {"SpriteRenderer": {"sprite": "art/bar.svg"}, "Tally": {}}}])");
    auto& bar = Get<SpriteRenderer>("Bar");
    const auto& tally = Get<Tally>("Bar");
    Frames(10);
    int ticks = 0;
    const Subscription quiet = Streams::Interval(0.5).Subscribe([&] { ++ticks; });
    Frames();
    const int lists = tally.lists;
    const int drawn = display.frames;
    Frames(80);
    EXPECT_GE(ticks, 2);
    EXPECT_EQ(display.frames, drawn);
#ifdef NDEBUG
    EXPECT_EQ(tally.lists, lists);
#endif

    const Subscription tint = Streams::Timer(0.5).Subscribe([&] { bar.color = Color{1, 0, 0, 1}; });
    Frames(40);
    EXPECT_EQ(display.frames, drawn + 1);
    EXPECT_GT(tally.lists, lists);

#ifndef NDEBUG
    // A change that nothing notes is a fault, and a build that checks finds it in the next frame at rest.
    const_cast<Color&>(*bar.color) = Color{0, 0, 1, 1};
    EXPECT_THAT(ErrorOf([this] { Frames(); }), HasSubstr("nothing noted it"));
#endif
}

TEST_F(WorldTest, AMaterialIsSharedUntilItIsInstantiatedAndAFaultyOneIsNamed) {
    AddAsset("materials/glow.json", R"({"tint": "#FF0000", "blend": "Additive"})");
    LoadScene(
        R"([{"name": "Bar", "components": {"SpriteRenderer": {"sprite": "art/bar.svg", "material": "materials/glow.json"}}}])");
    const Material shared = Material::FromText("materials/glow.json");
    // The instance is a copy, so its blend mode does not reach the bar, which stays additive. The
    // tint is written to the shared material and does reach it: red with full green is yellow.
    shared.Instantiate()->blend = BlendMode::Multiply;
    shared->tint.g = 1;
    EXPECT_EQ(At(Drawn(), 0).blend, BlendMode::Additive);
    EXPECT_EQ(At(Drawn(), 0).color, (Pixel{255, 255, 0, 255}));

    AddAsset("materials/bad.json", R"({"shine": 1})");
    EXPECT_THAT(ErrorOf([] { Material::FromText("materials/bad.json"); }),
                testing::AllOf(HasSubstr("materials/bad.json"), HasSubstr("shine")));
}

TEST_F(WorldTest, CollidersFollowTheirObjectsAndCountOnlyWhileTheyRun) {
    LoadScene(R"([{"name": "Box", "transform": {"position": [1, 0], "rotation": 90, "scale": [2, 1, 0]},
                   "components": {"BoxCollider2D": {"size": [1, 0.5], "offset": [0.5, 0]}}},
                  {"name": "Disc", "components": {"CircleCollider2D": {"radius": 1.2}}},
                  {"name": "Flat", "transform": {"scale": [0, 0]}, "components": {"BoxCollider2D": {}}}])");
    // Turned by 90 degrees and scaled, the box spans 0.75 to 1.25 across and 0 to 2 up. The disc's
    // radius of 1.2 reaches (1, 0.1), which is about 1.005 away, but neither of the next two
    // points. Flat is scaled to nothing and must not be hit.
    EXPECT_THAT(NamesAt({1, 0.1F}), ElementsAre("Box", "Disc"));
    EXPECT_THAT(NamesAt({1, 1.9F}), ElementsAre("Box"));
    EXPECT_THAT(NamesAt({1.3F, 1}), IsEmpty());
    Get<Collider2D>("Box").SetEnabled(false);
    Object("Disc").DestroyImmediately();
    EXPECT_THAT(NamesAt({1, 0.1F}), IsEmpty());
}

TEST_F(WorldTest, ABurstPlaysOnEnableDiesOutAndLeavesTheGamesChanceAlone) {
    LoadScene(R"([{"name": "Pop", "components": {"ParticleEffect": {
        "bursts": [[0, 60], [0.1, 60]], "maxParticles": 100, "duration": 0.1, "lifetime": [0.5, 0.6],
        "colors": ["#FF0000"], "speed": [0, 0], "gravity": [0, -9], "sizeOverLife": [1, 0]}}}])");
    auto& effect = Get<ParticleEffect>("Pop");
    Frames();
    EXPECT_EQ(effect.ParticleCount(), 60);
    const Quad young = At(Drawn(), 0);
    Wait(0.3);
    // The second burst asks for 60 more, but the limit of 100 leaves room for 40. The first ones
    // live at least 0.5 seconds, so none has gone yet.
    EXPECT_EQ(effect.ParticleCount(), 100);
    const Quad old = At(Drawn(), 0);
    // With no speed of its own the particle just falls: its top is now below where its bottom was.
    EXPECT_LT(old.corners[2].y, young.corners[0].y);
    EXPECT_LT(old.corners[2].x - old.corners[0].x, (young.corners[2].x - young.corners[0].x) * 0.6F);
    EXPECT_EQ(old.color, (Pixel{255, 0, 0, 255}));
    Wait(0.5);
    // The last particles are born at 0.1 and live 0.6 seconds at most, so all are dead by 0.8.
    EXPECT_FALSE(effect.IsPlaying());
    // The game's source still gives the first number of its seed, so the effect drew its chance
    // from elsewhere.
    EXPECT_EQ(Use<RandomSource>().Next(), RandomGenerator(1).Next());
}

TEST_F(WorldTest, ALoopingEffectIsPlayedFromAboveFollowsTheTimeScaleAndStops) {
    LoadScene(R"([{"name": "Top", "components": {"ParticleEffect": {}}, "children": [
        {"name": "Smoke", "components": {"ParticleEffect":
            {"playOnEnable": false, "looping": true, "rate": 10, "lifetime": [99, 99]}}}]}])");
    auto& smoke = Get<ParticleEffect>("Smoke");
    Wait(1);
    EXPECT_EQ(smoke.ParticleCount(), 0);
    // Playing the parent also plays the effects below it, even one that does not start on enable.
    Get<ParticleEffect>("Top").Play();
    Time::SetScale(0.5F);
    Wait(6.1);
    // At half speed, 6.1 seconds are 3.05 of game time, and 10 a second make 30. The lifetime of
    // 99 keeps any from dying during the test.
    EXPECT_EQ(smoke.ParticleCount(), 30);
    Get<ParticleEffect>("Top").Stop();
    Wait(1);
    // Stopping ends the births but lets living particles be; deactivating the parent clears them.
    EXPECT_EQ(smoke.ParticleCount(), 30);
    Object("Top").SetActive(false);
    EXPECT_EQ(smoke.ParticleCount(), 0);
}

}  // namespace
}  // namespace quoits

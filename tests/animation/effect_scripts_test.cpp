/*
 * Builds small scenes from JSON, lets time pass with Wait or Frames, and compares poses and
 * components with numbers worked out from the scene's settings. A scene made with Place holds an
 * object called It, which stands at (10, 20) unless a script moves it. Settings that a scene
 * leaves out fall to the script's defaults, so several of the expected numbers pin those defaults
 * too.
 */
#include "animation/effect_scripts.h"

#include "animation/frame_animation.h"
#include "animation/material_change.h"
#include "animation/quantity_image_view.h"
#include "animation/tween_scripts.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game_support/animation_test.h"

namespace quoits {
namespace {

using EffectScriptTest = AnimationTest;

TEST_F(EffectScriptTest, ASlideAlwaysComesBackToItsFirstRestPosition) {
    Place(R"("TweenAnimationScript": {"rectTransform": ".", "moveType": "MoveY", "tweenOnEnable": true,
        "dataIn": {"positionValue": 500}, "dataOut": {"positionValue": -500, "delay": 0.2}})");
    auto& slide = Get<TweenAnimationScript>("It");
    EXPECT_EQ(slide.dataIn.ease, Ease::OutSine);
    EXPECT_THAT(Position(), IsAt(10, 500));
    Wait(0.4);
    slide.TweenOut();
    // The out slide first waits out its delay of 0.2 s, so at this moment the object is still at
    // rest; the next 0.4 s cover the slide itself.
    Wait(0.2);
    EXPECT_THAT(Position(), IsAt(10, 20));
    Wait(0.4);
    EXPECT_THAT(Position(), IsAt(10, -500));
    slide.TweenIn();
    Wait(0.4);
    EXPECT_THAT(Position(), IsAt(10, 20));
}

TEST_F(EffectScriptTest, AnObjectMovesToAndFroWhileItIsOn) {
    Place(R"("TweenOnEnable": {"from": [0, 0], "to": [100, 0], "time": 1})");
    Wait(3.2);
    // Three passes of one second end at 100, and the fourth is 0.2 s into its way back: 100 - 20 =
    // 80.
    EXPECT_THAT(Position(), IsAt(80, 0, 0.1));
    Object("It").SetActive(false);
    Wait(0.5);
    EXPECT_THAT(Position(), IsAt(80, 0, 0.1));
}

TEST_F(EffectScriptTest, ATextureScrollsAndWrapsAtItsWidth) {
    Place(R"("RawImage": {}, "UVLerp": {"image": "."})");
    Wait(1);
    EXPECT_THAT(Get<RawImage>("It").uvRect->min, IsAt(0.25, 0));
    EXPECT_THAT(Get<RawImage>("It").uvRect->Size(), IsAt(1, 1));
}

TEST_F(EffectScriptTest, ASpinFollowsItsCurves) {
    LoadScene(
        R"([{"name": "Even", "components": {"RotateScript": {"zForceDirection": 1, "worldPivote": true}}},
        {"name": "It", "components": {"RotateScript": {"zForceDirection": 1, "spacePivot": "World",
            "UseCurve": true, "TimeCurve": 2,
            "Curve": {"keys": [[0, 0.5]]}, "Scale": true, "ScaleCurve": {"keys": [[0, 0, 4, 4], [1, 4, 4, 4]]}}}}])");
    Wait(2.5);
    EXPECT_NEAR(Angle("Even"), 150, 0.1);
    // The constant curve value of 0.5 halves the turn, so 150 becomes 75.
    EXPECT_NEAR(Angle(), 75, 0.1);
    // At 2.5 s the two-second curve is 0.5 s into its second round, a quarter of its length, where
    // the line from 0 to 4 gives 1.
    EXPECT_THAT(Scale(), IsAt(1, 1));
    EXPECT_EQ(Get<RotateScript>("Even").spacePivot, RotateScript::Space::World);
    // The scene asks for World here, yet worldPivote is what decides: left out, it gives Self.
    EXPECT_EQ(Get<RotateScript>("It").spacePivot, RotateScript::Space::Self);
}

TEST_F(EffectScriptTest, ABarStaysUntilAWhileAfterItsLastChange) {
    LoadScene(R"([{"name": "It", "transform": {"scale": [4, 2]},
        "components": {"DeactiveAfter": {}, "SpriteScaleBinding": {"Target": ".", "DeactiveAfter": "."}}}])");
    Wait(3);
    Get<SpriteScaleBinding>("It").OnChanged(0.25F);
    EXPECT_THAT(Scale(), IsAt(1, 2));
    // The change at 3 s starts the count of five seconds afresh. The old count would have switched
    // the bar off at 5 s, well before this check at 7.98 s.
    Wait(4.98);
    EXPECT_TRUE(IsOn());
    Frames();
    EXPECT_FALSE(IsOn());
}

TEST_F(EffectScriptTest, ATriggerPlaysItsParticles) {
    Place(R"("ParticleEffect": {"playOnEnable": false}, "ParticleTriggerScript": {"ParticleSystem": "."})");
    Get<BaseTriggerScript>("It").Trigger();
    EXPECT_TRUE(Get<ParticleEffect>("It").IsPlaying());
}

TEST_F(EffectScriptTest, TheSmallestScriptsLoadAndRunFromAScene) {
    Place(
        R"("SpriteRenderer": {}, "BackgroundScroller": {"Renderer": ".", "Index": 2}, "RxAnimatorStartOnEvent": {},
        "PlayAnimationScript": {"After": 0.1}, "DelayActiveScript": {"delay": 2, "randomRangeAdd": 0.5})");
    Get<PlayAnimationScript>("It").Invoke();
    Wait(0.2);
    EXPECT_THAT(Get<DelayActiveScript>("It").RandomDelay(), testing::AllOf(testing::Gt(2), testing::Le(2.5)));
}

TEST_F(EffectScriptTest, AMaterialIndexGoesRoundItsList) {
    for (const char* path : {"plain.json", "red.json", "blue.json"}) AddAsset(path, "{}");
    Place(R"("SpriteRenderer": {}, "MaterialChangeScript": {"materialChanges": [
        {"spriteRenderers": ["."], "defaultMaterial": "plain.json", "indexMaterials": ["red.json", "blue.json"]}]})");
    const auto& script = Get<MaterialChangeScript>("It");
    // Two materials are listed, so 3 wraps to 3 % 2 = 1, the blue one.
    script.SetMaterial(3);
    EXPECT_EQ(Get<SpriteRenderer>("It").material->ToText(), "blue.json");
    script.SetDefaultMaterial();
    EXPECT_EQ(Get<SpriteRenderer>("It").material->ToText(), "plain.json");
    // A negative index is refused rather than wrapped, even -2, whose remainder by two would be 0.
    EXPECT_THROW(script.SetMaterial(-2), IndexError);
}

TEST_F(EffectScriptTest, ARewardPictureComesFromTheDescriptors) {
    AddAsset("Profile0/Database/RewardDescriptors.json",
             R"({"RewardGameAssets": [{"Quantity": "Gem", "Sprites": ["art/rewards/gem.svg"]}]})");
    Place(R"("Image": {}, "StyledLabel": {}, "QuantityImageView": {"Img": ".", "Text": "."})");
    Get<QuantityImageView>("It").SetData(Quantity::Gem, 0, 12.5F);
    EXPECT_EQ(Get<Image>("It").sprite->ToText(), "art/rewards/gem.svg");
    EXPECT_EQ(Get<StyledLabel>("It").text, "12.5%");
}

}  // namespace
}  // namespace quoits

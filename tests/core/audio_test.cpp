/*
 * Plays sounds and music through the static calls of RxAudioManager, or through components of a
 * small scene, and reads back what the recording audio took down: the effects with clip and
 * volume, the number of music starts and the current music.
 */
#include <set>

#include "core/audio_manager.h"
#include "engine/render/particle_effect.h"
#include "game_support/kernel_test.h"

namespace quoits {
namespace {

using testing::ElementsAre;
using Effect = RecordingAudio::Effect;
using AudioManagerTest = KernelTest;

TEST_F(AudioManagerTest, EverySoundHasAClipOfItsOwn) {
    for (const SoundEnum sound : EnumValues<SoundEnum>()) RxAudioManager::Play(sound);
    std::set<std::string> clips;
    for (const Effect& effect : TheAudio().effects) clips.insert(effect.clip);
    // The set drops repeats, so two sounds sharing a clip would lower the count. One value of the
    // enum is allowed to add no clip.
    EXPECT_EQ(clips.size(), EnumValues<SoundEnum>().size() - 1);
}

TEST_F(AudioManagerTest, SoundSettingIsAskedWhenAKeyPlaysAndNotForAClip) {
    RxAudioManager::Play(SoundEnum::PopupShow, 0.5F);
    RxAudioManager::SoundEnableProperty().Set(0);
    RxAudioManager::AudioClickButton();
    RxAudioManager::Play(AudioClip::FromText("audio/select.wav"), 0.5F);
    Wait(1);
    // The popup sound was requested while sound was still on, yet it is not in the list. The
    // setting therefore counts when the sound is due, not when it is requested.
    EXPECT_THAT(TheAudio().effects, ElementsAre(Effect{"audio/select.wav", 0.5F}));
}

TEST_F(AudioManagerTest, MusicStartsOnceAndFollowsItsSetting) {
    RxAudioManager::PlayMusic(MusicEnum::MainMenu);
    RxAudioManager::PlayMusic(MusicEnum::MainMenu);
    EXPECT_EQ(TheAudio().musicStarts, 1);
    RxAudioManager::StopMusic();
    RxAudioManager::PlayMusic(MusicEnum::MainMenu);
    EXPECT_EQ(TheAudio().musicStarts, 2);

    RxAudioManager::MusicEnableProperty().Set(0);
    RxAudioManager::PlayMusic(MusicEnum::Boss);
    EXPECT_EQ(TheAudio().music, "");
    RxAudioManager::MusicEnableProperty().Set(1);
    // Boss was requested with the music off. Switching it on starts the clip of the main menu,
    // while the key asked for is still remembered as Boss.
    EXPECT_EQ(TheAudio().music, "audio/music.wav") << "a key without a clip keeps the last one";
    EXPECT_TRUE(RxAudioManager::IsBossMusic());
}

TEST_F(AudioManagerTest, ClickSoundsUnlessTheButtonIsDisabled) {
    LoadScene(
        R"([{"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}}, "children": [
        {"name": "Off", "rect": {"position": [0, 200]},
         "components": {"Image": {}, "Button": {"interactable": false}, "OnClickSound": {}}},
        {"name": "Plain", "rect": {}, "components": {"Image": {}, "OnClickSound": {"Sound": "PopupHide"}}}]}])");
    Tap("Off");
    Tap("Plain");
    // Plain has no Button at all and still sounds; a Button that is not interactable silences the
    // tap on Off.
    EXPECT_THAT(TheAudio().effects, ElementsAre(Effect{"audio/popup_hide.wav", 1}));
}

TEST_F(AudioManagerTest, EachLargeBurstButTheFirstSoundsOnce) {
    LoadScene(
        R"([{"name": "Sparks", "components": {"ParticleSoundScript": {"Sound": "Firework"}, "ParticleEffect": {
                      "duration": 4, "lifetime": [0.5, 0.5], "bursts": [[0, 60], [1, 60], [2, 40], [3, 60]]}}},
                  {"name": "Nothing", "components": {"ParticleSoundScript": {}}}])");
    Wait(5);
    // Of the bursts at 0, 1, 2 and 3 seconds, the first is skipped and the one of 40 particles is
    // too small, which leaves those at 1 and 3.
    EXPECT_EQ(TheAudio().effects.size(), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("Missing ParticleSystem!"));
}

}  // namespace
}  // namespace quoits

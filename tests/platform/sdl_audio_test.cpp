#include "platform/sdl_audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>

#include "support/error_lines.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace quoits {
namespace {

/// A minute of 8-bit mono sound at 8 kHz, so that it is still playing whenever a test looks.
std::string MinuteOfSound() {
    constexpr std::uint32_t kRate = 8000;
    constexpr std::uint32_t kSize = 60 * kRate;
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<char*>(&value), 4); };
    return "RIFF" + word(36 + kSize) + "WAVEfmt " + word(16) + word(0x00010001) + word(kRate) + word(kRate) +
           word(0x00080001) + "data" + word(kSize) + std::string(kSize, '\x80');
}

class SdlAudioTest : public testing::Test {
protected:
    SdlAudioTest() {
        folder.Write("long.wav", MinuteOfSound());
        folder.Write("junk.wav", "not a sound");
        ports.Provide<Assets, FolderAssets>(std::vector{folder.Path()});
        clip = AudioClip::FromText("long.wav");
    }

    static bool IsDeviceOpen() { return SDL_WasInit(SDL_INIT_AUDIO) != 0; }
    static bool IsMusicHeard() { return IsDeviceOpen() && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }
    static int EffectsHeard() { return IsDeviceOpen() ? Mix_Playing(-1) : 0; }

    ScopedVariable driver{"SDL_AUDIODRIVER", "dummy"};
    ErrorLines errors;
    TempFolder folder;
    Ports ports;
    AudioClip clip;
    SdlAudio audio;
};

TEST_F(SdlAudioTest, OpensTheDeviceOnlyForSomethingToHear) {
    audio.SetMusicVolume(0.25F);
    audio.SetPaused(false);
    audio.StopMusic();
    audio.PlayMusic({});
    audio.PlayEffect({}, 1);
    EXPECT_FALSE(IsDeviceOpen());

    audio.PlayMusic(clip);
    EXPECT_TRUE(IsMusicHeard());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    audio.StopMusic();
    EXPECT_FALSE(IsMusicHeard());
}

TEST_F(SdlAudioTest, EffectsOverlapAndANewOneIsHeardEvenInACrowd) {
    for (int i = 0; i < 100; ++i) audio.PlayEffect(clip, 1);
    audio.PlayEffect(clip, 0.5F);
    std::vector<int> volumes;
    volumes.reserve(static_cast<std::size_t>(EffectsHeard()));
    for (int channel = 0; channel < EffectsHeard(); ++channel) volumes.push_back(Mix_Volume(channel, -1));
    EXPECT_GT(volumes.size(), 8U);
    EXPECT_THAT(volumes, testing::Contains(MIX_MAX_VOLUME / 2).Times(1));
}

TEST_F(SdlAudioTest, IsSilentDuringAPause) {
    audio.PlayMusic(clip);
    audio.PlayEffect(clip, 1);
    audio.SetPaused(true);
    audio.PlayEffect(clip, 1);
    EXPECT_FALSE(IsMusicHeard());
    EXPECT_EQ(EffectsHeard(), 0);
    audio.SetPaused(false);
    EXPECT_TRUE(IsMusicHeard());

    audio.SetPaused(true);
    audio.PlayMusic(clip);
    EXPECT_FALSE(IsMusicHeard());
    audio.SetPaused(false);
    EXPECT_TRUE(IsMusicHeard());

    audio.SetPaused(true);
    audio.PlayMusic(clip);
    audio.StopMusic();
    audio.SetPaused(false);
    EXPECT_FALSE(IsMusicHeard());
}

TEST_F(SdlAudioTest, APauseGivesUpTheDeviceAndTheMusicGoesOnWhereItWas) {
    audio.PlayMusic(clip);
    Mix_SetMusicPosition(30);
    audio.SetPaused(true);
    EXPECT_FALSE(IsDeviceOpen());
    audio.SetPaused(false);
    EXPECT_GE(Mix_GetMusicPosition(nullptr), 30);
    audio.PlayMusic(clip);
    EXPECT_LT(Mix_GetMusicPosition(nullptr), 30);
}

TEST_F(SdlAudioTest, NamesAClipThatIsNoSoundOnce) {
    for (int i = 0; i < 3; ++i) audio.PlayEffect(AudioClip::FromText("junk.wav"), 1);
    EXPECT_THAT(errors.lines, testing::ElementsAre(testing::HasSubstr("junk.wav")));
    audio.PlayMusic(AudioClip::FromText("junk.wav"));
    EXPECT_EQ(errors.lines.size(), 2U);
}

TEST_F(SdlAudioTest, PlaysSilentlyWithoutADevice) {
    const ScopedVariable noDriver("SDL_AUDIODRIVER", "none at all");
    audio.PlayMusic(clip);
    audio.PlayEffect(clip, 1);
    audio.SetPaused(true);
    audio.SetPaused(false);
    EXPECT_THAT(errors.lines, testing::IsEmpty());
}

}  // namespace
}  // namespace quoits

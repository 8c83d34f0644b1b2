/*
 * Plays real wave files through SDL's dummy driver and asks the player what can be heard, so no
 * sound card is needed. The fixture writes one long sound and one junk file, serves them as assets
 * and makes the player. The device is opened on demand and given up in a pause, and the tests
 * follow this through SDL's own state. A sound thread reads the music meanwhile, so positions are
 * awaited or compared as lower bounds, not as exact numbers.
 */
#include "platform/sdl_audio.h"

#include <chrono>
#include <thread>

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "make_sounds/wave_file.h"
#include "support/error_lines.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace quoits {
namespace {

using namespace std::chrono_literals;

class SdlAudioTest : public testing::Test {
protected:
    SdlAudioTest() {
        // Ten seconds, so that it is still playing whenever a test looks.
        folder.Write("long.wav",
                     sounds::WaveBytes({}, std::vector<double>(std::size_t{10} * kMixRate, 0.25)));
        folder.Write("junk.wav", "not a sound");
        ports.Provide<Assets, FolderAssets>(std::vector{folder.Path()});
        clip = AudioClip::FromText("long.wav");
    }

    // Asks SDL and not the player, so the tests rely on the player shutting down SDL's audio part
    // when it gives up the device.
    static bool IsDeviceOpen() { return SDL_WasInit(SDL_INIT_AUDIO) != 0; }
    bool IsMusicHeard() const { return IsDeviceOpen() && audio.Hearing().music; }

    /// Once the sound thread has read this much of the music.
    void AwaitMusicFrames(std::int64_t frames) const {
        // Gives up after 5000 waits of at least a millisecond. The assertion below leaves just
        // this helper; the calling test goes on after a failure.
        for (int i = 0; i < 5000 && audio.Hearing().musicFrames < frames; ++i)
            std::this_thread::sleep_for(1ms);
        ASSERT_GE(audio.Hearing().musicFrames, frames);
    }

    // The order of the members matters: the driver is chosen before the player exists, and the
    // player, declared last, is destroyed while its assets, files and log are still there.
    ScopedVariable driver{"SDL_AUDIODRIVER", "dummy"};
    ErrorLines errors;
    TempFolder folder;
    Ports ports;
    AudioClip clip;
    SdlAudio audio;
};

TEST_F(SdlAudioTest, OpensTheDeviceOnlyForSomethingToHear) {
    // None of these calls has anything to play. The volume is remembered all the same and holds
    // once music opens the device.
    audio.SetMusicVolume(0.25F);
    audio.SetPaused(false);
    audio.StopMusic();
    audio.PlayMusic({});
    audio.PlayEffect({}, 1);
    EXPECT_FALSE(IsDeviceOpen());

    audio.PlayMusic(clip);
    EXPECT_TRUE(IsMusicHeard());
    EXPECT_EQ(audio.Hearing().musicVolume, 0.25F);
    audio.StopMusic();
    EXPECT_FALSE(IsMusicHeard());
}

TEST_F(SdlAudioTest, EffectsOverlapAndANewOneIsHeardEvenInACrowd) {
    for (int i = 0; i < 100; ++i) audio.PlayEffect(clip, 1);
    // The 101st effect is the one at half volume. Finding it exactly once among the voices shows
    // that an old effect made way for it.
    audio.PlayEffect(clip, 0.5F);
    const std::vector<float> volumes = audio.Hearing().effectVolumes;
    EXPECT_EQ(volumes.size(), SoundMix::kVoices);
    EXPECT_THAT(volumes, testing::Contains(0.5F).Times(1));
}

TEST_F(SdlAudioTest, IsSilentDuringAPause) {
    audio.PlayMusic(clip);
    audio.PlayEffect(clip, 1);
    audio.SetPaused(true);
    audio.PlayEffect(clip, 1);
    EXPECT_FALSE(IsMusicHeard());
    audio.SetPaused(false);
    EXPECT_TRUE(IsMusicHeard());
    // Both effects are gone, the one cut off by the pause and the one asked for during it. Music,
    // in contrast, waits and is heard afterwards.
    EXPECT_THAT(audio.Hearing().effectVolumes, testing::IsEmpty());

    audio.SetPaused(true);
    audio.PlayMusic(clip);
    EXPECT_FALSE(IsMusicHeard());
    audio.SetPaused(false);
    EXPECT_TRUE(IsMusicHeard());

    audio.SetPaused(true);
    audio.PlayMusic(clip);
    // The stop also cancels music that was asked for during the pause, so resuming brings nothing
    // back.
    audio.StopMusic();
    audio.SetPaused(false);
    EXPECT_FALSE(IsMusicHeard());
}

TEST_F(SdlAudioTest, APauseGivesUpTheDeviceAndTheMusicGoesOnWhereItWas) {
    audio.PlayMusic(clip);
    // More than the sound thread reads at once, which a fresh start might reach before we look.
    AwaitMusicFrames(5000);
    audio.SetPaused(true);
    EXPECT_FALSE(IsDeviceOpen());
    const std::int64_t frames = audio.Hearing().musicFrames;
    audio.SetPaused(false);
    // At least, not exactly: the sound thread may have read on since the device was opened again.
    EXPECT_GE(audio.Hearing().musicFrames, frames);

    audio.SetPaused(true);
    audio.PlayMusic(clip);
    // Asking for the same clip during a pause is a fresh start, not a return to the old place.
    EXPECT_EQ(audio.Hearing().musicFrames, 0);
}

TEST_F(SdlAudioTest, APauseFarIntoTheMusicDoesNotStartItAgain) {
    audio.PlayMusic(clip);
    // More than two of the pieces that the file is read in, so that a fresh start cannot reach it at once.
    AwaitMusicFrames(40000);
    const std::int64_t frames = audio.Hearing().musicFrames;
    audio.SetPaused(true);
    audio.SetPaused(false);
    EXPECT_GE(audio.Hearing().musicFrames, frames);
}

TEST_F(SdlAudioTest, NamesAClipThatIsNoSoundOnce) {
    for (int i = 0; i < 3; ++i) audio.PlayEffect(AudioClip::FromText("junk.wav"), 1);
    EXPECT_THAT(errors.lines, testing::ElementsAre(testing::HasSubstr("junk.wav")));
    // Music logs the bad clip once more, although the effects have already named it.
    audio.PlayMusic(AudioClip::FromText("junk.wav"));
    EXPECT_EQ(errors.lines.size(), 2U);
    EXPECT_FALSE(audio.Hearing().music);
}

TEST_F(SdlAudioTest, ResetStopsTheMusicAndForgetsItsVolumeAndThePause) {
    audio.SetMusicVolume(0.25F);
    audio.PlayMusic(clip);
    audio.SetPaused(true);
    audio.Reset();
    EXPECT_FALSE(IsDeviceOpen());

    // An effect asked for in a pause would be dropped, so the one counted below shows that the
    // pause is forgotten too.
    audio.PlayEffect(clip, 1);
    EXPECT_FALSE(audio.Hearing().music);
    EXPECT_EQ(audio.Hearing().musicVolume, 1);
    EXPECT_EQ(audio.Hearing().effectVolumes.size(), 1U);
}

TEST_F(SdlAudioTest, PlaysSilentlyWithoutADevice) {
    // Replaces the fixture's driver until the test ends. This is in time although the player
    // already exists, because it opens the device on the first sound.
    const ScopedVariable noDriver("SDL_AUDIODRIVER", "none at all");
    audio.PlayMusic(clip);
    audio.PlayEffect(clip, 1);
    audio.SetPaused(true);
    audio.SetPaused(false);
    EXPECT_THAT(errors.lines, testing::IsEmpty());
    EXPECT_FALSE(audio.Hearing().music);
}

}  // namespace
}  // namespace quoits

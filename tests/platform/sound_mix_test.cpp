/*
 * Checks the mixer's arithmetic and its handling of voices on short buffers whose sums can be
 * worked out by hand. Effects are handed over once and keep their place from one call of Mix to
 * the next, while the music is passed in anew with each call. A voice becomes free when its effect
 * runs out during a call, so the tests mix between plays to let effects end.
 */
#include "platform/sound_mix.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

namespace quoits {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

Samples Mixed(SoundMix& mix, std::size_t size, const Samples& music = {}) {
    // Filled with a value that is not silence, so that samples Mix fails to write show up in the
    // comparison.
    Samples out(size, 1234);
    mix.Mix(out, music);
    return out;
}

TEST(SoundMixTest, SumsTheMusicAndTheEffectsAtTheirVolumesAndClipsTheSum) {
    const Samples loud{2000, -2000, 20000, -20000};
    const Samples soft{100, 100, 100, 100};
    SoundMix mix;
    mix.SetMusicVolume(0.5F);
    mix.PlayEffect(loud, 1);
    mix.PlayEffect(soft, 0.25F);
    // The first sample is 2000 + 500 + 25 = 2525 and the second -2000 + 500 + 25 = -1475. The
    // others come to 35025 and -34975 and are held at the limits of 16 bits.
    EXPECT_THAT(Mixed(mix, 4, {1000, 1000, 30000, -30000}), ElementsAre(2525, -1475, 32767, -32768));
}

TEST(SoundMixTest, RoundsHalvesAwayFromSilenceAndMixesBuffersLongerThanItsStretch) {
    Samples music(1000, 5);
    music.back() = -5;
    const Samples effect(600, 1);
    SoundMix mix;
    mix.SetMusicVolume(0.5F);
    mix.PlayEffect(effect, 0.5F);
    const Samples out = Mixed(mix, music.size(), music);
    // While the effect lasts, 2.5 + 0.5 makes exactly 3. After it, 2.5 alone rounds up to 3, and
    // the last sample, -2.5, rounds to -3.
    EXPECT_EQ(std::count(out.begin(), out.begin() + 600, 3), 600);
    EXPECT_EQ(std::count(out.begin() + 600, out.end() - 1, 3), 399);
    EXPECT_EQ(out.back(), -3);
}

TEST(SoundMixTest, WritesSilenceWhenNothingPlays) {
    SoundMix mix;
    EXPECT_THAT(Mixed(mix, 3), ElementsAre(0, 0, 0));
}

TEST(SoundMixTest, AnEffectGoesOnInTheNextBufferAndEndsWithinOne) {
    const Samples effect{1, 2, 3, 4, 5, 6};
    SoundMix mix;
    mix.PlayEffect(effect, 1);
    EXPECT_THAT(Mixed(mix, 4), ElementsAre(1, 2, 3, 4));
    // The effect's last two samples, 5 and 6, fall on the first half, and the music stands alone
    // in the rest.
    EXPECT_THAT(Mixed(mix, 4, {10, 10, 10, 10}), ElementsAre(15, 16, 10, 10));
    EXPECT_THAT(mix.EffectVolumes(), testing::IsEmpty());
}

TEST(SoundMixTest, HoldsVolumesBetweenSilenceAndFull) {
    const Samples effect{1000};
    SoundMix mix;
    for (const float volume : {-1.0F, std::numeric_limits<float>::quiet_NaN(), 2.0F, 0.5F})
        mix.PlayEffect(effect, volume);
    // Not-a-number counts as silence. It needs care, because comparisons such as less-than are
    // false for it and a plain clamp can let it through.
    EXPECT_THAT(mix.EffectVolumes(), ElementsAre(0, 0, 1, 0.5F));
    EXPECT_THAT(Mixed(mix, 1), ElementsAre(1500));

    // The effects had one sample and ended in the mix above, so the music is heard alone from here
    // on.
    mix.SetMusicVolume(3);
    EXPECT_THAT(Mixed(mix, 1, {1000}), ElementsAre(1000));
    mix.SetMusicVolume(-3);
    EXPECT_THAT(Mixed(mix, 1, {1000}), ElementsAre(0));
}

TEST(SoundMixTest, WhenEveryVoiceIsBusyTheOneThatBeganFirstGivesWay) {
    const Samples shortOne{1};
    const Samples longOne(100, 1);
    SoundMix mix;
    std::vector<float> volumes;
    for (std::size_t i = 0; i < SoundMix::kVoices; ++i) {
        // The volume serves as a name for the voice, so the list shows which one gave way and that
        // the order of starting is kept.
        volumes.push_back(static_cast<float>(i) / 100);
        mix.PlayEffect(longOne, volumes.back());
    }
    mix.PlayEffect(longOne, 1);
    volumes.erase(volumes.begin());
    volumes.push_back(1);
    EXPECT_THAT(mix.EffectVolumes(), ElementsAreArray(volumes));

    // A voice that has ended is free again: the oldest of the rest plays on.
    mix.PlayEffect(shortOne, 0.5F);
    // One sample ends the short effect, while the long ones go on with 99 left.
    Mixed(mix, 1);
    mix.PlayEffect(longOne, 0.75F);
    // One removal for two plays: the short effect displaced the oldest voice, and the long one
    // then took the place that the short effect had left free.
    volumes.erase(volumes.begin());
    volumes.push_back(0.75F);
    EXPECT_THAT(mix.EffectVolumes(), ElementsAreArray(volumes));
}

TEST(SoundMixTest, AnEmptyClipTakesNoVoice) {
    SoundMix mix;
    mix.PlayEffect({}, 1);
    EXPECT_THAT(mix.EffectVolumes(), testing::IsEmpty());
}

}  // namespace
}  // namespace quoits

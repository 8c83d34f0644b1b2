/*
 * Checks the sound files as they lie in AUDIO_FOLDER, without rendering them anew, so a change to
 * the synthesis shows here only once the files are written again. Effects are held to their own
 * stated loudness and to silent ends, the music to a join that cannot be told from the sound
 * before it.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "effects.h"
#include "music.h"
#include "wave_file.h"

namespace quoits::sounds {
namespace {

Samples Shipped(std::string_view fileName) {
    return ReadWave(std::filesystem::path(AUDIO_FOLDER) / fileName);
}

double Peak(std::span<const double> sound) {
    const auto [lowest, highest] = std::ranges::minmax(sound);
    return std::max(-lowest, highest);
}

/// The sharpest corner in the wave. A click is a corner much sharper than those around it.
double SharpestBend(std::span<const double> sound) {
    double sharpest = 0;
    for (std::size_t i = 2; i < sound.size(); ++i) {
        // This is zero on a straight line: 0, 0.1, 0.2 gives 0, while 0, 0.1, 0 gives 0.2.
        sharpest = std::max(sharpest, std::abs(sound[i] - 2 * sound[i - 1] + sound[i - 2]));
    }
    return sharpest;
}

/// Sounds overlap, so each keeps to half of full scale.
void ExpectHeadroomAndNoOffset(const Samples& sound) {
    EXPECT_LT(Peak(sound), 0.5);
    EXPECT_NEAR(std::reduce(sound.begin(), sound.end()) / static_cast<double>(sound.size()), 0, 0.0002);
}

TEST(ShippedSounds, EffectsAreCleanAndStartAndEndInSilence) {
    for (const Effect& effect : Effects()) {
        SCOPED_TRACE(effect.fileName);
        const Samples sound = Shipped(effect.fileName);
        ExpectHeadroomAndNoOffset(sound);
        EXPECT_NEAR(Loudness(sound), effect.loudness, 0.5);
        EXPECT_LT(Peak(std::span(sound).first(4)), 0.001);
        EXPECT_LT(Peak(std::span(sound).last(ToSampleCount(0.005))), 0.001);
    }
}

TEST(ShippedSounds, MusicIsCleanAndLoopsWithoutASeam) {
    Samples music = Shipped(kMusicFileName);
    ExpectHeadroomAndNoOffset(music);
    EXPECT_NEAR(music.front(), 0, 0.01);

    const std::size_t side = ToSampleCount(0.05);
    // The last 0.05 s move to the front, so the join of end and start now lies just before index
    // `side`.
    std::ranges::rotate(music, music.end() - static_cast<std::ptrdiff_t>(side));
    const auto before = std::span(music).first(side);
    const auto after = std::span(music).subspan(side, side);
    // Two samples on each side of the join give two corners, and both reach across it.
    const auto seam = std::span(music).subspan(side - 2, 4);
    EXPECT_LE(SharpestBend(seam), SharpestBend(before));
    EXPECT_NEAR(Level(after), Level(before), 3);
}

}  // namespace
}  // namespace quoits::sounds

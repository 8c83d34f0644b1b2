/*
 * Shapes and joins sounds held as plain vectors of doubles. Seconds become sample positions
 * through ToSampleCount, and layers are added through Mix, which lengthens a track but does not
 * limit it, so a sum may pass full scale. The reverb feeds a high-passed copy to eight echoes side
 * by side, then sends their sum through three diffusers in a row. WithLoudness measures with
 * Loudness and rescales, so it belongs after any step that changes the level.
 */
#include "samples.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace quoits::sounds {

namespace {

/// Delays in samples. They are primes, so that no two echoes keep falling together.
constexpr std::array<std::size_t, 8> kEchoDelays{557, 641, 709, 787, 863, 941, 1031, 1123};
constexpr std::array<std::size_t, 3> kDiffusionDelays{277, 173, 113};

/// The repeats of `sound` between two walls, each duller than the last and 60 dB down after `decay` seconds.
Samples Echoes(const Samples& sound, std::size_t delay, double decay) {
    constexpr double kBrightness = 0.6;
    // A factor of 0.001 is 60 dB, spread over the passes that fit into the decay. With a delay of
    // 557 samples (0.025 s) and a decay of 2.6 s there are about 103 passes, and each keeps about
    // 0.935.
    const double feedback = std::pow(0.001, ToSeconds(delay) / decay);
    Samples echoes(sound.size());
    double dulled = 0;
    // Starting at the delay keeps the unsigned i - delay from wrapping. The direct sound is not in
    // the result, which is silent until the first echo.
    for (std::size_t i = delay; i < sound.size(); ++i) {
        dulled = std::lerp(dulled, echoes[i - delay], kBrightness);
        echoes[i] = sound[i - delay] + feedback * dulled;
    }
    return echoes;
}

/// An all-pass filter: it smears single echoes into a wash without colouring them.
Samples Diffused(const Samples& sound, std::size_t delay) {
    constexpr double kFeedback = 0.6;
    Samples diffused(sound.size());
    for (std::size_t i = 0; i < sound.size(); ++i) {
        diffused[i] = -kFeedback * sound[i];
        // The factor must be the same here and, negated, on the direct path: that balance keeps
        // all frequencies equally loud.
        if (i >= delay) diffused[i] += sound[i - delay] + kFeedback * diffused[i - delay];
    }
    return diffused;
}

}  // namespace

std::size_t ToSampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double ToSeconds(std::size_t sampleCount) {
    return static_cast<double>(sampleCount) / kSampleRate;
}

void Mix(Samples& track, double start, double gain, const Samples& sound) {
    const std::size_t offset = ToSampleCount(start);
    track.resize(std::max(track.size(), offset + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) track[offset + i] += gain * sound[i];
}

double Ramp(double progress) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(progress, 0.0, 1.0));
}

Samples Faded(Samples sound, double in, double out) {
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // The last sample has nothing after it, so it lands on zero just as the first does. The
        // two gains multiply, so the fades may overlap; both lengths must be above zero.
        sound[i] *= Ramp(ToSeconds(i) / in) * Ramp(ToSeconds(sound.size() - 1 - i) / out);
    }
    return sound;
}

Samples LowPassed(Samples sound, double cutOff) {
    const double pull = 1 - std::exp(-2 * std::numbers::pi * cutOff / kSampleRate);
    double level = 0;
    for (double& sample : sound) {
        level = std::lerp(level, sample, pull);
        sample = level;
    }
    return sound;
}

Samples HighPassed(Samples sound, double cutOff) {
    // LowPassed works on its own copy, so what is subtracted here comes from the unfiltered sound.
    Mix(sound, 0, -1, LowPassed(sound, cutOff));
    return sound;
}

Samples Reverberated(Samples sound, double decay, double wetGain) {
    // The silence is added first because the echoes and diffusers return as many samples as they
    // are given; without it the tail would be cut off.
    sound.resize(sound.size() + ToSampleCount(decay));
    // Bass in the room would only muddy it.
    const Samples sent = HighPassed(sound, 250);
    Samples room;
    for (const std::size_t delay : kEchoDelays) {
        Mix(room, 0, 1.0 / kEchoDelays.size(), Echoes(sent, delay, decay));
    }
    for (const std::size_t delay : kDiffusionDelays) room = Diffused(room, delay);
    Mix(sound, 0, wetGain, room);
    return sound;
}

double Level(std::span<const double> sound) {
    const double energy = std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0);
    return 10 * std::log10(energy / static_cast<double>(sound.size()));
}

double Loudness(const Samples& sound) {
    // A sound shorter than a tenth of a second is measured once, as a whole.
    const std::size_t window = std::min(ToSampleCount(0.1), sound.size());
    double loudest = -std::numeric_limits<double>::infinity();
    for (std::size_t start = 0; start + window <= sound.size(); start += ToSampleCount(0.01)) {
        loudest = std::max(loudest, Level(std::span(sound).subspan(start, window)));
    }
    return loudest;
}

Samples WithLoudness(Samples sound, double decibels) {
    // Dividing by 20 turns decibels into a factor for amplitude: from -23 to -17 is 6 dB, a gain
    // of about 2. The sound must not be silent, for its loudness would be minus infinity.
    const double gain = std::pow(10, (decibels - Loudness(sound)) / 20);
    for (double& sample : sound) sample *= gain;
    return sound;
}

}  // namespace quoits::sounds

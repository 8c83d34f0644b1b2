#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace quoits::sounds {

/// Enough for these soft timbres, and half the size on disk of the usual rate.
constexpr int kSampleRate = 22050;

/// One channel of sound. Full scale is -1 to 1.
using Samples = std::vector<double>;

std::size_t ToSampleCount(double seconds);
double ToSeconds(std::size_t sampleCount);

/// Adds `sound` to `track` from `start` seconds on, lengthening the track where it must.
void Mix(Samples& track, double start, double gain, const Samples& sound);

/// A smooth rise from 0 to 1 as `progress` goes from 0 to 1, and level outside that range.
double Ramp(double progress);

/// Brings both ends to zero over the given seconds, so that neither clicks.
Samples Faded(Samples sound, double in, double out);

/// One-pole filters, with the cut-off in hertz.
Samples LowPassed(Samples sound, double cutOff);
Samples HighPassed(Samples sound, double cutOff);

/// The sound in a soft room whose echo takes `decay` seconds to die, and longer by that much.
Samples Reverberated(Samples sound, double decay, double wetGain);

/// The root-mean-square level, in decibels below full scale.
double Level(std::span<const double> sound);

/// The level of the loudest tenth of a second: about how loud a short sound seems.
double Loudness(const Samples& sound);

Samples WithLoudness(Samples sound, double decibels);

}  // namespace quoits::sounds

#include "instruments.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>

namespace quoits::sounds {

namespace {

/// Overtones above this many hertz are left out: they would be shrill, or fold back as false notes.
constexpr double kHighestOvertone = 7000;

/// One sine wave within a note.
struct Partial {
    double ratio;  ///< Of its frequency to the note's.
    double gain;
    double damping;  ///< At 1 it is 60 dB down at the note's end; at 2, half way; at 0, never.
};

struct Touch {
    double attack;    ///< Seconds.
    double bend = 0;  ///< How far from its pitch the note starts, in octaves.
};

double Frequency(Note note) {
    return 440 * std::exp2((note - A4) / 12.0);
}

Samples Tone(Note note, double seconds, Touch touch, std::initializer_list<Partial> partials) {
    constexpr double kBendSeconds = 0.014;
    Samples tone(ToSampleCount(seconds));
    for (const Partial& partial : partials) {
        const double frequency = Frequency(note) * partial.ratio;
        if (frequency > kHighestOvertone) continue;
        double phase = 0;
        for (std::size_t i = 0; i < tone.size(); ++i) {
            const double time = ToSeconds(i);
            const double bend = std::exp2(touch.bend * std::exp(-time / kBendSeconds));
            tone[i] += partial.gain * std::pow(0.001, partial.damping * time / seconds) * std::sin(phase);
            phase += 2 * std::numbers::pi * frequency * bend / kSampleRate;
        }
    }
    return Faded(tone, touch.attack, seconds / 3);
}

}  // namespace

Samples Marimba(Note note, double seconds) {
    return Tone(note, seconds, {.attack = 0.004}, {{1, 1, 1}, {4, 0.2, 3.5}, {9.9, 0.03, 9}});
}

Samples Kalimba(Note note, double seconds) {
    return Tone(note, seconds, {.attack = 0.004}, {{1, 1, 1}, {2, 0.14, 1.8}, {3, 0.05, 3}, {5.9, 0.06, 12}});
}

Samples Bell(Note note, double seconds) {
    return Tone(note, seconds, {.attack = 0.005},
                {{1, 1, 1}, {1.003, 0.25, 1}, {2, 0.25, 1.6}, {3, 0.08, 2.5}, {4.2, 0.04, 5}});
}

Samples Bass(Note note, double seconds) {
    // The overtones carry the line on a speaker too small for the note itself.
    return Tone(note, seconds, {.attack = 0.025},
                {{1, 1, 0.4}, {2, 0.45, 0.6}, {3, 0.16, 0.9}, {4, 0.05, 1.4}});
}

Samples Pad(Note note, double seconds) {
    return Tone(note, seconds, {.attack = seconds / 3},
                {{1, 1, 0}, {1.003, 0.35, 0}, {1.997, 0.18, 0}, {2.002, 0.1, 0}, {3, 0.05, 0}});
}

Samples Bubble(Note note, double seconds) {
    return Tone(note, seconds, {.attack = 0.005, .bend = -0.7}, {{1, 1, 1}, {2, 0.1, 2}});
}

Samples Thud(Note note, double seconds) {
    return Tone(note, seconds, {.attack = 0.003, .bend = 0.6}, {{1, 1, 1}, {2, 0.3, 1.8}, {3, 0.1, 3}});
}

Samples Whoosh(Note from, Note to, double seconds) {
    constexpr double kBandwidth = 0.35;
    // The standard fixes this engine's numbers, but not a distribution's: they are scaled by hand.
    std::mt19937 random;
    Samples air(ToSampleCount(seconds));
    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < air.size(); ++i) {
        const double noise = 2.0 * static_cast<double>(random()) / std::mt19937::max() - 1;
        const double centre = std::lerp(Frequency(from), Frequency(to), ToSeconds(i) / seconds);
        const double tuning = 2 * std::sin(std::numbers::pi * centre / kSampleRate);
        low += tuning * band;
        band += tuning * (noise - low - kBandwidth * band);
        air[i] = band;
    }
    return Faded(LowPassed(air, 1500), seconds * 0.35, seconds * 0.65);
}

}  // namespace quoits::sounds

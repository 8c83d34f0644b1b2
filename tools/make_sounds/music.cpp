#include "music.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "instruments.h"

namespace quoits::sounds {

namespace {

constexpr double kBeatSeconds = 60.0 / 72;
constexpr double kBarSeconds = 4 * kBeatSeconds;
constexpr double kLoudness = -17;

/// Seconds before the first beat, so that the file does not start in the middle of a stroke.
constexpr double kLeadIn = 0.1;

struct Stroke {
    double beat;  ///< Within its bar, from 0.
    Note note;
};

struct Bar {
    Note bass;
    std::array<Note, 4> chord;
    std::vector<Stroke> tune;
    std::vector<Stroke> bells;
};

/// Four phrases: a question, its answer, a higher middle, and a way back to the start.
std::vector<Bar> Score() {
    return {
        {C3, {G3, C4, E4, G4}, {{0, E5}, {1.5, G5}, {2, E5}, {3, D5}}},
        {A2, {A3, C4, E4, G4}, {{0, C5}, {2.5, A4}, {3, C5}}},
        {F2, {A3, C4, E4, A4}, {{0, E5}, {1.5, G5}, {2, A5}, {3, G5}}},
        {G2, {G3, B3, D4, A4}, {{0, D5}}, {{2, G5}, {2.5, D6}}},

        {C3, {G3, C4, E4, G4}, {{0, E5}, {1.5, G5}, {2, E5}, {3, D5}}},
        {A2, {A3, C4, E4, G4}, {{0, C5}, {1.5, E5}, {2, A4}, {3.5, G4}}},
        {F2, {F3, A3, C4, G4}, {{0, A4}, {1, C5}, {2, E5}, {3, D5}}},
        {C3, {G3, C4, E4, G4}, {{0, C5}, {3, E5}, {3.5, G5}}, {{1.5, G5}, {2, C6}}},

        {F2, {A3, C4, F4, A4}, {{0, A5}, {1.5, C6}, {2, A5}, {3, G5}}},
        {E3, {G3, B3, E4, G4}, {{0, G5}, {1.5, E5}, {3, D5}, {3.5, E5}}},
        {D3, {A3, C4, F4, A4}, {{0, F5}, {1.5, A5}, {2, F5}, {3, D5}}},
        {A2, {A3, C4, E4, G4}, {{0, E5}}, {{2, A5}, {2.5, C6}, {3, E6}}},

        {F2, {A3, C4, E4, A4}, {{0.5, A4}, {1, C5}, {2, G5}, {3, E5}}},
        {E3, {G3, C4, E4, G4}, {{0, G5}, {1.5, E5}, {2, C5}}},
        {D3, {F3, A3, C4, F4}, {{0, D5}, {1.5, E5}, {2, D5}, {3, A4}}},
        {G2, {G3, C4, D4, G4}, {{0, D5}, {3, C5}, {3.5, D5}}, {{1.5, G5}}},
    };
}

/// The marimba's broken chord, which rests at the end of every second bar to let the tune breathe.
Samples BrokenChord(const Bar& bar, bool rests) {
    struct Step {
        double beat;
        std::size_t voice;
        double gain;
    };
    constexpr auto kFigure = std::to_array<Step>(
        {{0.5, 0, 0.8}, {1, 2, 1}, {1.5, 1, 0.65}, {2.5, 3, 0.8}, {3, 2, 0.7}, {3.5, 1, 0.55}});
    Samples sound;
    for (const Step& step : kFigure) {
        if (rests && step.beat >= 3) break;
        Mix(sound, step.beat * kBeatSeconds, step.gain, Marimba(bar.chord[step.voice], 1.8));
    }
    return sound;
}

/// Notes off the beat are played more lightly, as a hand would.
Samples Line(Instrument instrument, const std::vector<Stroke>& strokes) {
    Samples sound;
    for (const auto& [beat, note] : strokes) {
        Mix(sound, beat * kBeatSeconds, beat == std::floor(beat) ? 1 : 0.75, instrument(note, 3.2));
    }
    return sound;
}

Samples PlayBar(const Bar& bar, bool rests) {
    Samples sound;
    Mix(sound, 0, 0.26, Bass(bar.bass, kBarSeconds * 1.1));
    for (const Note note : bar.chord) Mix(sound, 0, 0.045, Pad(note, kBarSeconds * 1.3));
    Mix(sound, 0, 0.3, BrokenChord(bar, rests));
    Mix(sound, 0, 0.52, Line(Kalimba, bar.tune));
    Mix(sound, 0, 0.13, Line(Bell, bar.bells));
    return sound;
}

Samples WrappedRound(const Samples& track, std::size_t length) {
    Samples loop(length);
    for (std::size_t i = 0; i < track.size(); ++i) loop[i % length] += track[i];
    return loop;
}

/// Turns the loop to begin where the wave crosses zero, so that starting it does not click.
Samples StartedAtZero(Samples loop) {
    const auto crossing = std::ranges::adjacent_find(loop, [](double a, double b) { return a * b <= 0; });
    std::ranges::rotate(loop, crossing);
    return loop;
}

}  // namespace

Samples RenderMusic() {
    Samples track;
    double seconds = 0;
    bool rests = false;
    for (const Bar& bar : Score()) {
        Mix(track, kLeadIn + seconds, 1, PlayBar(bar, rests));
        seconds += kBarSeconds;
        rests = !rests;
    }
    track = HighPassed(LowPassed(Reverberated(track, 2.6, 0.5), 4000), 40);
    return WithLoudness(StartedAtZero(WrappedRound(track, ToSampleCount(seconds))), kLoudness);
}

}  // namespace quoits::sounds

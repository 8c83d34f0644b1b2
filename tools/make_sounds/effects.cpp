/*
 * Builds the game's sound effects by layering short instrument notes, and lists them with their
 * file names and loudness. A recipe sets only the balance between its own layers, through the gain
 * given to `Mix`; `Render` then brings the whole to the listed loudness, so changing a gain alters
 * the character of a sound and not its final level. Most recipes add reverberation last, over all
 * their layers.
 */
#include "effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "instruments.h"

namespace quoits::sounds {

namespace {

/// The notes one after another, `step` seconds apart, each ringing for `seconds`.
Samples Run(Instrument instrument, std::initializer_list<Note> notes, double step, double seconds) {
    Samples run;
    double start = 0;
    for (const Note note : notes) {
        // With a step of 0 the notes start together as a chord, and notes longer than the step
        // overlap.
        Mix(run, start, 1, instrument(note, seconds));
        start += step;
    }
    return run;
}

Samples ButtonClick() {
    Samples sound = Marimba(C5, 0.16);
    Mix(sound, 0, 0.4, Bubble(G5, 0.08));
    return sound;
}

Samples PopupShow() {
    Samples sound = Run(Kalimba, {G4, D5}, 0.07, 0.5);
    Mix(sound, 0, 0.3, Whoosh(G4, G5, 0.2));
    return Reverberated(sound, 0.5, 0.3);
}

Samples PopupHide() {
    // The reverse of `PopupShow`: the notes and the whoosh fall instead of rising.
    Samples sound = Run(Kalimba, {C5, G4}, 0.06, 0.35);
    Mix(sound, 0, 0.3, Whoosh(G5, G4, 0.16));
    return Reverberated(sound, 0.4, 0.3);
}

Samples GetReward() {
    Samples sound = Run(Kalimba, {E5, G5, A5, C6}, 0.06, 0.6);
    // The last of the four notes starts at 0.18 s, so the bells enter 0.08 s after it, which is
    // also their own step.
    Mix(sound, 0.26, 0.6, Run(Bell, {E6, G6}, 0.08, 1.1));
    return Reverberated(sound, 1, 0.4);
}

Samples TubeFilled() {
    Samples sound = Run(Bell, {C5, E5, G5, C6}, 0.07, 1.1);
    Mix(sound, 0, 0.5, Marimba(C4, 0.6));
    return Reverberated(sound, 0.9, 0.4);
}

Samples BoardFinish() {
    Samples sound = Run(Marimba, {C4, E4, G4, C5, D5, E5, G5}, 0.06, 0.7);
    // Enters after the last marimba note has started, at 0.36 s. Steps of 0.015 s make the bells
    // sound like one strummed chord.
    Mix(sound, 0.45, 0.6, Run(Bell, {C5, G5, C6, E6}, 0.015, 1.6));
    return Reverberated(sound, 1.2, 0.45);
}

Samples WinPopup() {
    Samples sound = Run(Kalimba, {G4, C5, E5}, 0.11, 0.6);
    // 0.33 is three steps of 0.11, where a fourth note of the run would fall; the bells and
    // marimba at 0.55 come two steps later.
    Mix(sound, 0.33, 0.6, Run(Kalimba, {D5, G5}, 0.01, 0.8));
    Mix(sound, 0.55, 0.55, Run(Bell, {E5, G5, C6}, 0.02, 2));
    Mix(sound, 0.55, 0.4, Run(Marimba, {C4, G4}, 0.02, 1.4));
    Mix(sound, 0.2, 0.1, Run(Pad, {C4, E4, G4}, 0, 1.5));
    return Reverberated(sound, 1.4, 0.45);
}

Samples Firework() {
    Samples sound = Thud(G3, 0.25);
    Mix(sound, 0, 0.8, Whoosh(C6, C5, 0.14));
    Mix(sound, 0.09, 0.22, Run(Bell, {G6, C7, E6, A6}, 0.05, 0.4));
    Mix(sound, 0.31, 0.1, Run(Bell, {D6, G6, C6}, 0.08, 0.4));
    return Reverberated(sound, 0.9, 0.5);
}

Samples Select() {
    Samples sound = Bubble(G5, 0.2);
    Mix(sound, 0, 0.6, Marimba(G4, 0.22));
    return Reverberated(sound, 0.3, 0.2);
}

Samples Flying() {
    return Whoosh(G4, C6, 0.24);
}

Samples RingDown() {
    Samples sound = Marimba(C5, 0.2);
    Mix(sound, 0, 0.9, Thud(C4, 0.16));
    return Reverberated(sound, 0.25, 0.15);
}

Samples Pouring() {
    Samples sound = Run(Bubble, {C4, G4, E4, A4, G4, C5, A4, D5, C5, E5, D5, G5}, 0.075, 0.16);
    // The steps of 0.107 s against 0.075 s keep the two lines of bubbles from falling into one
    // beat.
    Mix(sound, 0.03, 0.35, Run(Bubble, {E5, C5, G5, D5, A5, E5, C6, G5}, 0.107, 0.09));
    Mix(sound, 0, 0.25, Whoosh(C5, C6, 1));
    return Reverberated(sound, 0.4, 0.3);
}

Samples WithoutInaudibleTail(Samples sound) {
    constexpr double kFaintest = 0.0005;
    const auto last = std::find_if(sound.rbegin(), sound.rend(),
                                   [](double sample) { return std::abs(sample) > kFaintest; });
    // `base` points just past the last audible sample: with 0.2, 0.01, 0.0001 the first two stay.
    // If no sample is above the limit, the whole sound is erased.
    sound.erase(last.base(), sound.end());
    return sound;
}

}  // namespace

Samples Effect::Render() const {
    // The order matters: the tail is judged at the final loudness, and the fades come last because
    // the cut leaves a sound ending on a sample that is not zero.
    return Faded(WithoutInaudibleTail(WithLoudness(HighPassed(play(), 60), loudness)), 0.001, 0.02);
}

std::span<const Effect> Effects() {
    // Static, so the span returned stays valid after the call.
    static constexpr auto kEffects = std::to_array<Effect>({
        {"button_click.wav", -24, ButtonClick},
        {"popup_show.wav", -23, PopupShow},
        {"popup_hide.wav", -24, PopupHide},
        {"get_reward.wav", -20, GetReward},
        {"tube_filled.wav", -20, TubeFilled},
        {"board_finish.wav", -19, BoardFinish},
        {"win_popup.wav", -19, WinPopup},
        {"firework.wav", -25, Firework},
        {"select.wav", -23, Select},
        {"flying.wav", -28, Flying},
        {"ring_down.wav", -23, RingDown},
        {"pouring.wav", -24, Pouring},
    });
    return kEffects;
}

}  // namespace quoits::sounds

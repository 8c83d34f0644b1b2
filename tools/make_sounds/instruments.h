#pragma once

#include "samples.h"

namespace quoits::sounds {

/// The notes of C major, by their MIDI numbers. Effects and music share the key, so they never clash.
// clang-format off
enum Note {
    F2 = 41, G2 = 43, A2 = 45, B2 = 47,
    C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59,
    C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71,
    C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83,
    C6 = 84, D6 = 86, E6 = 88, F6 = 89, G6 = 91, A6 = 93, B6 = 95,
    C7 = 96,
};
// clang-format on

/// Plays one note that has died away after `seconds`.
using Instrument = Samples (*)(Note note, double seconds);

Samples Marimba(Note note, double seconds);
Samples Kalimba(Note note, double seconds);
Samples Bell(Note note, double seconds);
Samples Bass(Note note, double seconds);

/// A held, slowly shimmering tone that swells and ebbs.
Samples Pad(Note note, double seconds);

/// A drop of water: it slides up into its note.
Samples Bubble(Note note, double seconds);

/// A padded knock: it falls into its note.
Samples Thud(Note note, double seconds);

/// A breath of air whose pitch sweeps from one note to the other.
Samples Whoosh(Note from, Note to, double seconds);

}  // namespace quoits::sounds

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "samples.h"

namespace quoits::sounds {

/// The form of a WAV file's sound: the type of its samples (1 for PCM, 3 for floats, 0xFFFE for the
/// extended header that holds PCM), and how they are laid out. By default, ours: 16-bit mono PCM.
struct WaveForm {
    std::uint16_t type = 1;
    int channels = 1;
    int rate = kSampleRate;
    int bits = 16;
};

/// A WAV file of these samples, from -1 to 1, one frame's channels after another. `chunksBefore` go
/// between the form and the sound, as other programs put their notes there.
std::string WaveBytes(const WaveForm& form, const Samples& samples, std::string_view chunksBefore = {});

/// As a file holds it: the value in `size` bytes, the lowest first.
std::string LittleEndian(std::uint64_t value, int size);

/// Writes 16-bit mono PCM. Throws when the sound would clip or the file cannot be written.
void WriteWave(const std::filesystem::path& path, const Samples& sound);

/// Reads a file that `WriteWave` wrote, and throws on any other.
Samples ReadWave(const std::filesystem::path& path);

}  // namespace quoits::sounds

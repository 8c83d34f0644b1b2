#pragma once

#include <filesystem>

#include "samples.h"

namespace quoits::sounds {

/// Writes 16-bit mono PCM. Throws when the sound would clip or the file cannot be written.
void WriteWave(const std::filesystem::path& path, const Samples& sound);

/// Reads a file that `WriteWave` wrote, and throws on any other.
Samples ReadWave(const std::filesystem::path& path);

}  // namespace quoits::sounds

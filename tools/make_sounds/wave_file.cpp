#include "wave_file.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace quoits::sounds {

namespace {

constexpr double kFullScale = 32767;
constexpr std::size_t kSampleSize = 2;
constexpr std::size_t kHeaderSize = 44;

std::string LittleEndian(std::size_t value, std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string Header(std::size_t dataSize) {
    constexpr std::size_t kPcm = 1;
    constexpr std::size_t kChannels = 1;
    const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) +
                               LittleEndian(kSampleRate, 4) + LittleEndian(kSampleRate * kSampleSize, 4) +
                               LittleEndian(kSampleSize, 2) + LittleEndian(8 * kSampleSize, 2);
    const std::string chunks =
        "WAVEfmt " + LittleEndian(format.size(), 4) + format + "data" + LittleEndian(dataSize, 4);
    return "RIFF" + LittleEndian(chunks.size() + dataSize, 4) + chunks;
}

}  // namespace

void WriteWave(const std::filesystem::path& path, const Samples& sound) {
    std::string bytes = Header(sound.size() * kSampleSize);
    for (const double sample : sound) {
        if (!(std::abs(sample) <= 1)) throw std::runtime_error(path.string() + " would clip");
        bytes += LittleEndian(static_cast<std::uint16_t>(std::lround(sample * kFullScale)), kSampleSize);
    }
    std::ofstream file(path, std::ios::binary);
    file << bytes << std::flush;
    if (!file) throw std::runtime_error("Cannot write " + path.string());
}

Samples ReadWave(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    if (bytes.size() < kHeaderSize || !bytes.starts_with(Header(bytes.size() - kHeaderSize))) {
        throw std::runtime_error(path.string() + " is missing, or is not in our format");
    }
    Samples sound;
    for (std::size_t i = kHeaderSize; i + 1 < bytes.size(); i += kSampleSize) {
        const int value = static_cast<std::int8_t>(bytes[i + 1]) * 256 + static_cast<std::uint8_t>(bytes[i]);
        sound.push_back(value / kFullScale);
    }
    return sound;
}

}  // namespace quoits::sounds

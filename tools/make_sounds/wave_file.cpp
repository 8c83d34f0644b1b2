/*
 * Turns samples into the bytes of a WAV file and back. WaveBytes encodes the samples first, since
 * the header must state their size, and LittleEndian lays out each number. ReadWave does not parse
 * a header: it builds the one that WriteWave would have made for a file of that size and demands
 * the same bytes, so a change to the default form makes older files unreadable.
 */
#include "wave_file.h"

#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quoits::sounds {

namespace {

constexpr std::size_t kSampleSize = 2;
// RIFF and its size take 8 bytes, WAVEfmt and its size 12, the plain form 16, data and its size 8.
// This holds only for the default form with no chunks before the sound.
constexpr std::size_t kHeaderSize = 44;
constexpr double kFullScale = 32767;

std::string Encoded(const WaveForm& form, double sample) {
    const int bytes = form.bits / 8;
    if (form.type == 3) return LittleEndian(std::bit_cast<std::uint32_t>(static_cast<float>(sample)), bytes);
    // With 16 bits, 1 becomes 32767 and -1 becomes -32767. With 8 bits the range is -127 to 127,
    // which the shift by 128 moves to 1 to 255.
    const double highest = std::ldexp(1, form.bits - 1) - 1;
    const auto value = static_cast<std::int64_t>(std::lround(sample * highest));
    // Eight-bit samples alone are unsigned.
    return LittleEndian(static_cast<std::uint64_t>(form.bits == 8 ? value + 128 : value), bytes);
}

/// All that comes before the sound's `dataSize` bytes.
std::string Header(const WaveForm& form, std::size_t dataSize, std::string_view chunksBefore = {}) {
    const int frameSize = form.channels * form.bits / 8;
    std::string format = LittleEndian(form.type, 2) + LittleEndian(form.channels, 2) +
                         LittleEndian(form.rate, 4) +
                         LittleEndian(static_cast<std::uint64_t>(form.rate) * frameSize, 4) +
                         LittleEndian(frameSize, 2) + LittleEndian(form.bits, 2);
    // The 22 counts what follows it: 2 + 4 + 2 + 14 bytes. The string needs its explicit length
    // because it begins with a zero byte, which would otherwise end it.
    if (form.type == 0xFFFE) {
        // The size of what follows, the bits that count, the speakers, and the type of PCM's identifier.
        format += LittleEndian(22, 2) + LittleEndian(form.bits, 2) + LittleEndian(0, 4) + LittleEndian(1, 2) +
                  std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    const std::string chunks = "WAVEfmt " + LittleEndian(format.size(), 4) + format +
                               std::string(chunksBefore) + "data" + LittleEndian(dataSize, 4);
    return "RIFF" + LittleEndian(chunks.size() + dataSize, 4) + chunks;
}

}  // namespace

std::string LittleEndian(std::uint64_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string WaveBytes(const WaveForm& form, const Samples& samples, std::string_view chunksBefore) {
    std::string data;
    for (const double sample : samples) data += Encoded(form, sample);
    return Header(form, data.size(), chunksBefore) + data;
}

void WriteWave(const std::filesystem::path& path, const Samples& sound) {
    for (const double sample : sound) {
        // Written as a negation so that NaN is refused too. The check comes before the file is
        // opened, so a refused sound leaves an existing file as it was.
        if (!(std::abs(sample) <= 1)) throw std::runtime_error(path.string() + " would clip");
    }
    std::ofstream file(path, std::ios::binary);
    // The flush brings out a failed write before the stream is tested.
    file << WaveBytes({}, sound) << std::flush;
    if (!file) throw std::runtime_error("Cannot write " + path.string());
}

Samples ReadWave(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    // A file that cannot be opened gives no bytes and fails the size test, which also keeps the
    // subtraction from wrapping.
    if (bytes.size() < kHeaderSize || !bytes.starts_with(Header({}, bytes.size() - kHeaderSize))) {
        throw std::runtime_error(path.string() + " is missing, or is not in our format");
    }
    Samples sound;
    for (std::size_t i = kHeaderSize; i + 1 < bytes.size(); i += kSampleSize) {
        // Only the high byte carries the sign: low 0xFE and high 0xFF give -256 + 254 = -2.
        const int value = static_cast<std::int8_t>(bytes[i + 1]) * 256 + static_cast<std::uint8_t>(bytes[i]);
        sound.push_back(value / kFullScale);
    }
    return sound;
}

}  // namespace quoits::sounds

/*
 * Builds the bytes of a WAVE file in memory, so that a test can choose the sample type, width,
 * channels and rate. WaveBytes lays out the format chunk, the caller's extra chunks and the data
 * in that order. Samples pass through Encoded, and numbers through LittleEndian.
 */
#include "support/wave_bytes.h"

#include <bit>
#include <cmath>

namespace quoits {
namespace {

std::string Encoded(const WaveForm& form, double sample) {
    const int bytes = form.bits / 8;
    if (form.type == 3) return LittleEndian(std::bit_cast<std::uint32_t>(static_cast<float>(sample)), bytes);
    // Full scale is symmetric: at 16 bits 1.0 becomes 32767 and -1.0 becomes -32767, while at 8
    // bits they become 255 and 1.
    const double highest = std::ldexp(1, form.bits - 1) - 1;
    const auto value = static_cast<std::int64_t>(std::lround(sample * highest));
    // Eight-bit samples alone are unsigned.
    return LittleEndian(static_cast<std::uint64_t>(form.bits == 8 ? value + 128 : value), bytes);
}

}  // namespace

std::string LittleEndian(std::uint64_t value, int size) {
    std::string bytes;
    // The cast keeps the low byte of each shift, so 0x1234 in two bytes gives 34 12, and bits
    // beyond `size` are dropped.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string WaveBytes(const WaveForm& form, const std::vector<double>& samples,
                      std::string_view chunksBefore) {
    const int frameSize = form.channels * form.bits / 8;
    std::string format = LittleEndian(form.type, 2) + LittleEndian(form.channels, 2) +
                         LittleEndian(form.rate, 4) +
                         LittleEndian(static_cast<std::uint64_t>(form.rate) * frameSize, 4) +
                         LittleEndian(frameSize, 2) + LittleEndian(form.bits, 2);
    if (form.type == 0xFFFE) {
        // The size of what follows, the bits that count, the speakers, and the type of PCM's identifier.
        format += LittleEndian(22, 2) + LittleEndian(form.bits, 2) + LittleEndian(0, 4) + LittleEndian(1, 2) +
                  std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    std::string data;
    for (const double sample : samples) data += Encoded(form, sample);
    const std::string chunks = "WAVEfmt " + LittleEndian(format.size(), 4) + format +
                               std::string(chunksBefore) + "data" + LittleEndian(data.size(), 4) + data;
    // The RIFF size leaves out its own eight bytes of header.
    return "RIFF" + LittleEndian(chunks.size(), 4) + chunks;
}

}  // namespace quoits

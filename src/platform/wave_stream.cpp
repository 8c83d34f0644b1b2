/*
 * Walks the chunks of a WAV file up to its sound, then hands the sound out in whole frames. The
 * constructor settles the format, the frame size and whether a converter is needed. `Loop` draws
 * bytes through `Next`, straight or by way of `Convert`, and calls `Rewind` at the end, while
 * `ReadToEnd` converts what is left in one go. They share the file's position, the piece read
 * ahead and the count of bytes read.
 */
#include "platform/wave_stream.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include <SDL.h>

#include "engine/base/error.h"

namespace quoits {
namespace {

constexpr Uint16 kPcm = 1;
constexpr Uint16 kFloat = 3;
constexpr Uint16 kExtensible = 0xFFFE;

/// The most of the file that the converter is given at once. What it gives back may depend on how its input
/// is cut, so a piece of the file holds a whole number of these.
constexpr std::size_t kConvertSize = 4096;
constexpr std::size_t kConvertsAPiece = 8;

// The view points into `id`, so the next call overwrites what it shows. Running out of file raises
// here, which is also what ends the search for a "data" chunk that never comes.
std::string_view ReadId(SDL_RWops* file, std::array<char, 4>& id) {
    if (SDL_RWread(file, id.data(), id.size(), 1) != 1) throw FormatError("it holds no sound");
    return {id.data(), id.size()};
}

void Skip(SDL_RWops* file, Sint64 bytes) {
    if (SDL_RWseek(file, bytes, RW_SEEK_CUR) < 0) throw FormatError("it ends too soon");
}

SDL_AudioFormat FormatOf(Uint16 tag, Uint16 bits) {
    if (tag == kPcm && bits == 8) return AUDIO_U8;
    if (tag == kPcm && bits == 16) return AUDIO_S16LSB;
    if (tag == kPcm && bits == 32) return AUDIO_S32LSB;
    if (tag == kFloat && bits == 32) return AUDIO_F32LSB;
    throw FormatError("its samples, of type {} with {} bits, are not PCM of 8, 16 or 32 bits", tag, bits);
}

}  // namespace

// The file is owned before the first check, so each error below closes it as well.
WaveStream::WaveStream(SDL_RWops* file) : _file(file, SDL_RWclose) {
    if (!file) throw Error("{}", SDL_GetError());
    std::array<char, 4> id{};
    if (ReadId(file, id) != "RIFF") throw FormatError("it is not a WAV file");
    Skip(file, 4);
    if (ReadId(file, id) != "WAVE") throw FormatError("it is not a WAV file");

    for (std::string_view chunk = ReadId(file, id); chunk != "data"; chunk = ReadId(file, id)) {
        const Sint64 size = SDL_ReadLE32(file);
        // Chunks are padded to an even length: one of 17 bytes takes up 18.
        const Sint64 padded = size + size % 2;
        if (chunk != "fmt " || size < 16) {
            Skip(file, padded);
            continue;
        }
        Uint16 tag = SDL_ReadLE16(file);
        _channels = SDL_ReadLE16(file);
        _rate = static_cast<int>(SDL_ReadLE32(file));
        Skip(file, 6);
        const Uint16 bits = SDL_ReadLE16(file);
        Sint64 read = 16;
        if (tag == kExtensible && size >= 26) {
            // The extensible form keeps its real tag further on: 16 bytes are read, 8 skipped, and
            // the tag is bytes 24 and 25, which makes 26.
            Skip(file, 8);
            tag = SDL_ReadLE16(file);
            read = 26;
        }
        Skip(file, padded - read);
        _format = FormatOf(tag, bits);
        _frameSize = _channels * bits / 8;
    }
    if (_format == 0) throw FormatError("it does not say the form of its sound before the sound");
    // This has to come before the remainders below, as no channels would give a frame size of 0 to
    // divide by.
    if (_channels < 1 || _channels > 8 || _rate < 1)
        throw FormatError("its sound's channels ({}) or rate ({} Hz) make no sense", _channels, _rate);
    _dataSize = SDL_ReadLE32(file);
    _dataStart = SDL_RWtell(file);
    // A file that is shorter than its header says ends where it ends.
    if (const Sint64 fileSize = SDL_RWsize(file); fileSize >= 0)
        _dataSize = std::min<std::int64_t>(_dataSize, fileSize - _dataStart);
    _dataSize -= _dataSize % _frameSize;
    // Six-byte frames, say three channels of 16 bits, give 4096 - 4 = 4092, so no frame is split
    // between two conversions.
    _convertSize = kConvertSize - kConvertSize % static_cast<std::size_t>(_frameSize);
    _piece.resize(_convertSize * kConvertsAPiece);
    if (_format == AUDIO_S16SYS && _channels == 1 && _rate == kMixRate) return;
    _converter = {
        SDL_NewAudioStream(_format, static_cast<Uint8>(_channels), _rate, AUDIO_S16SYS, 1, kMixRate),
        SDL_FreeAudioStream};
    if (!_converter) throw Error("{}", SDL_GetError());
}

WaveStream::~WaveStream() = default;

void WaveStream::Loop(std::span<Sample> out) {
    if (!_converter) {
        while (!out.empty()) {
            const std::span<const std::uint8_t> bytes = Next(out.size_bytes());
            if (bytes.empty()) {
                // Still 0 after a rewind means that the file gives nothing, and going on would
                // never end.
                if (_bytesRead == 0 || !Rewind()) break;
                continue;
            }
            std::memcpy(out.data(), bytes.data(), bytes.size());
            out = out.subspan(bytes.size() / sizeof(Sample));
        }
        std::fill(out.begin(), out.end(), 0);
        return;
    }
    const int wanted = static_cast<int>(out.size_bytes());
    // The converter is not flushed at the end of the sound, so what it still holds runs on into
    // the next round.
    while (SDL_AudioStreamAvailable(_converter.get()) < wanted) {
        if (Convert()) continue;
        if (_bytesRead == 0 || !Rewind()) break;
    }
    // An error gives -1, which counts as nothing got, so that all of `out` becomes silence.
    const int got = std::max(SDL_AudioStreamGet(_converter.get(), out.data(), wanted), 0);
    std::fill(out.begin() + got / static_cast<int>(sizeof(Sample)), out.end(), 0);
}

Samples WaveStream::ReadToEnd() {
    // Converted at once, for the converter of the loop loses the last few hundredths of a second of a sound
    // that ends when it changes its rate.
    SDL_AudioCVT whole;
    if (SDL_BuildAudioCVT(&whole, _format, static_cast<Uint8>(_channels), _rate, AUDIO_S16SYS, 1, kMixRate) <
        0)
        throw Error("{}", SDL_GetError());
    // Bytes that `Next` read ahead but has not given yet come before the rest of the file. The
    // view stays good after they are marked as given, since `_piece` itself is not touched.
    const std::span<const std::uint8_t> readAhead = std::span(_piece).subspan(_pieceAt, _pieceEnd - _pieceAt);
    _pieceAt = _pieceEnd;
    const auto size = static_cast<std::size_t>(_dataSize - _bytesRead);
    // SDL converts in place, so the buffer needs room for the largest stage of the conversion,
    // `len_mult` times the input.
    std::vector<Uint8> bytes((readAhead.size() + size) * whole.len_mult);
    std::copy(readAhead.begin(), readAhead.end(), bytes.begin());
    const std::size_t got = SDL_RWread(_file.get(), bytes.data() + readAhead.size(), 1, size);
    _bytesRead += static_cast<std::int64_t>(got);
    whole.buf = bytes.data();
    whole.len = static_cast<int>(readAhead.size() + got - got % _frameSize);
    // Set by hand because the conversion is skipped when none is needed, and the length of the
    // result is taken from here.
    whole.len_cvt = whole.len;
    if (whole.needed != 0 && SDL_ConvertAudio(&whole) != 0) throw Error("{}", SDL_GetError());
    const Sample* samples = reinterpret_cast<const Sample*>(bytes.data());
    return {samples, samples + whole.len_cvt / sizeof(Sample)};
}

bool WaveStream::Convert() {
    const std::span<const std::uint8_t> bytes = Next(_convertSize);
    return !bytes.empty() &&
           SDL_AudioStreamPut(_converter.get(), bytes.data(), static_cast<int>(bytes.size())) == 0;
}

std::span<const std::uint8_t> WaveStream::Next(std::size_t most) {
    // The piece is refilled only once it is used up, so a call may give less than `most` before
    // the end. With 40000 bytes of 16-bit mono, the refills are 32768 and 7232 bytes, and
    // `Convert` gets eight times 4096, then 4096 and 3136.
    if (_pieceAt == _pieceEnd) {
        const auto wanted = static_cast<std::size_t>(
            std::min<std::int64_t>(_dataSize - _bytesRead, static_cast<std::int64_t>(_piece.size())));
        const std::size_t got = wanted == 0 ? 0 : SDL_RWread(_file.get(), _piece.data(), 1, wanted);
        _pieceAt = 0;
        _pieceEnd = got - got % static_cast<std::size_t>(_frameSize);
        // This counts what was read ahead, not what was given.
        _bytesRead += static_cast<std::int64_t>(_pieceEnd);
    }
    const std::size_t size =
        std::min(most - most % static_cast<std::size_t>(_frameSize), _pieceEnd - _pieceAt);
    const std::span<const std::uint8_t> bytes = std::span(_piece).subspan(_pieceAt, size);
    _pieceAt += size;
    return bytes;
}

bool WaveStream::Rewind() {
    _bytesRead = 0;
    _pieceAt = _pieceEnd = 0;
    return SDL_RWseek(_file.get(), _dataStart, RW_SEEK_SET) >= 0;
}

}  // namespace quoits

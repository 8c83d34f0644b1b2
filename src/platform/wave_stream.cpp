#include "platform/wave_stream.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>

#include "engine/base/error.h"

namespace quoits {
namespace {

constexpr Uint16 kPcm = 1;
constexpr Uint16 kFloat = 3;
constexpr Uint16 kExtensible = 0xFFFE;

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

WaveStream::WaveStream(SDL_RWops* file) : _file(file, SDL_RWclose) {
    if (!file) throw Error("{}", SDL_GetError());
    std::array<char, 4> id{};
    if (ReadId(file, id) != "RIFF") throw FormatError("it is not a WAV file");
    Skip(file, 4);
    if (ReadId(file, id) != "WAVE") throw FormatError("it is not a WAV file");

    for (std::string_view chunk = ReadId(file, id); chunk != "data"; chunk = ReadId(file, id)) {
        const Sint64 size = SDL_ReadLE32(file);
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
            Skip(file, 8);
            tag = SDL_ReadLE16(file);
            read = 26;
        }
        Skip(file, padded - read);
        _format = FormatOf(tag, bits);
        _frameSize = _channels * bits / 8;
    }
    if (_format == 0) throw FormatError("it does not say the form of its sound before the sound");
    if (_channels < 1 || _channels > 8 || _rate < 1)
        throw FormatError("its sound's channels ({}) or rate ({} Hz) make no sense", _channels, _rate);
    _dataSize = SDL_ReadLE32(file);
    _dataStart = SDL_RWtell(file);
    // A file that is shorter than its header says ends where it ends.
    if (const Sint64 fileSize = SDL_RWsize(file); fileSize >= 0)
        _dataSize = std::min<std::int64_t>(_dataSize, fileSize - _dataStart);
    _dataSize -= _dataSize % _frameSize;
    _converter = {
        SDL_NewAudioStream(_format, static_cast<Uint8>(_channels), _rate, AUDIO_S16SYS, 1, kMixRate),
        SDL_FreeAudioStream};
    if (!_converter) throw Error("{}", SDL_GetError());
}

WaveStream::~WaveStream() = default;

void WaveStream::Loop(std::span<Sample> out) {
    const int wanted = static_cast<int>(out.size_bytes());
    while (SDL_AudioStreamAvailable(_converter.get()) < wanted) {
        if (Convert()) continue;
        if (_bytesRead == 0) break;
        _bytesRead = 0;
        if (SDL_RWseek(_file.get(), _dataStart, RW_SEEK_SET) < 0) break;
    }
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
    const auto size = static_cast<std::size_t>(_dataSize - _bytesRead);
    std::vector<Uint8> bytes(size * whole.len_mult);
    const std::size_t got = SDL_RWread(_file.get(), bytes.data(), 1, size);
    _bytesRead += static_cast<std::int64_t>(got);
    whole.buf = bytes.data();
    whole.len = static_cast<int>(got - got % _frameSize);
    whole.len_cvt = whole.len;
    if (whole.needed != 0 && SDL_ConvertAudio(&whole) != 0) throw Error("{}", SDL_GetError());
    const Sample* samples = reinterpret_cast<const Sample*>(bytes.data());
    return {samples, samples + whole.len_cvt / sizeof(Sample)};
}

bool WaveStream::Convert() {
    const auto wanted =
        static_cast<std::size_t>(std::min(_dataSize - _bytesRead, kPieceSize - kPieceSize % _frameSize));
    if (wanted == 0) return false;
    const std::size_t got = SDL_RWread(_file.get(), _piece.data(), 1, wanted);
    const std::size_t whole = got - got % _frameSize;
    if (whole == 0 || SDL_AudioStreamPut(_converter.get(), _piece.data(), static_cast<int>(whole)) != 0)
        return false;
    _bytesRead += static_cast<std::int64_t>(whole);
    return true;
}

}  // namespace quoits

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/sound_mix.h"

struct SDL_RWops;
struct _SDL_AudioStream;

namespace quoits {

/// The sound in a WAV file, read from the file a little at a time and converted to the mix's format.
/// It takes PCM of 8, 16 or 32 bits and 32-bit floats, at any rate and in up to eight channels.
class WaveStream {
public:
    /// Takes the file, which may be null for one that did not open. Raises an error that says why when it
    /// holds no sound that can be read.
    explicit WaveStream(SDL_RWops* file);
    ~WaveStream();
    WaveStream(const WaveStream&) = delete;
    WaveStream& operator=(const WaveStream&) = delete;

    /// Fills `out` and goes on from the beginning after the end, for ever. Silence when there is no sound.
    void Loop(std::span<Sample> out);
    /// All that is left up to the end.
    Samples ReadToEnd();

    /// How much of the sound has been read from the file, in its own frames; back to 0 at each loop.
    std::int64_t FramesRead() const { return _bytesRead / _frameSize; }

private:
    /// Converts the next piece of the file; false at the end of the sound.
    bool Convert();
    /// Up to `most` bytes of the file that follow those given last, read ahead a piece at a time; empty at
    /// the end of the sound.
    std::span<const std::uint8_t> Next(std::size_t most);
    /// Goes back to the beginning of the sound; false when it cannot.
    bool Rewind();

    std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> _file;
    /// None for a sound that is already in the mix's form: that is copied as it is.
    std::unique_ptr<_SDL_AudioStream, void (*)(_SDL_AudioStream*)> _converter{nullptr, nullptr};
    std::uint16_t _format = 0;
    int _channels = 0;
    int _rate = 0;
    int _frameSize = 1;
    std::int64_t _dataStart = 0;
    std::int64_t _dataSize = 0;
    std::int64_t _bytesRead = 0;
    /// The converter is given the file this much at a time.
    std::size_t _convertSize = 0;
    /// The file is read a piece ahead, some three quarters of a second of the music, so that the sound
    /// thread reads from it less than twice a second; the music is never read whole.
    std::vector<std::uint8_t> _piece;
    /// What of `_piece` has not been given yet.
    std::size_t _pieceAt = 0;
    std::size_t _pieceEnd = 0;
};

}  // namespace quoits

/*
 * Mixes effects and one music track into the 16-bit mono samples that SDL's sound thread requests
 * through `Fill`. Because `Fill` reads the mix and the music stream on that thread, the other
 * methods touch them under `Device::Lock` or after closing the device. Clips are read from disk
 * before the lock is taken: effects whole, then cached by name, music as a stream. `_music`
 * remembers the wanted track apart from its stream, so a track asked for during a pause starts
 * when the pause ends.
 */
#include "platform/sdl_audio.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include <SDL.h>
#include <dlfcn.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "platform/wave_stream.h"

namespace quoits {
namespace {

/// Some 93 ms at the mix's rate, so that the sound thread wakes about eleven times a second while the music
/// plays. A sound effect waits for the next buffer, at most that long.
constexpr Uint16 kBufferFrames = 2048;

// The variable arguments are part of the handler's type, which ALSA calls it by.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a screenful of errors by itself; our one line says it all.
void QuietenAlsa() {
    // Looked up at run time, so the program does not have to link to ALSA; where the symbol is not
    // loaded, nothing is done.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

SDL_RWops* FileOf(const AudioClip& clip) {
    return SDL_RWFromFile(Use<Assets>().FileOf(clip.ToText()).c_str(), "rb");
}

void LogUnplayable(const AudioClip& clip, const Error& error) {
    Log::Error("the sound '{}' cannot be played: {}", clip.ToText(), error.what());
}

}  // namespace

/// The sound device, open while it lives.
class SdlAudio::Device {
public:
    explicit Device(SdlAudio& audio) {
        QuietenAlsa();
        _started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        SDL_AudioSpec wanted{};
        wanted.freq = kMixRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = kBufferFrames;
        wanted.callback = &SdlAudio::Fill;
        wanted.userdata = &audio;
        // Asked for no changes, SDL converts the mix to what the sound card takes.
        if (_started) _id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        // SDL opens a device paused, so `Fill` is not called until this. An id of 0 covers both a
        // subsystem that did not start and a device that did not open.
        if (_id != 0) {
            SDL_PauseAudioDevice(_id, 0);
        } else {
            Log::Info("playing without sound: {}", SDL_GetError());
        }
    }

    ~Device() {
        // Closed before the subsystem quits; once this returns, the callback no longer runs.
        if (_id != 0) SDL_CloseAudioDevice(_id);
        if (_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool IsOpen() const { return _id != 0; }

    /// Holds the sound thread off for as long as it lives, if there is one.
    class Lock {
    public:
        // An id of 0 means there is no sound thread, so there is nothing to lock.
        explicit Lock(const std::unique_ptr<Device>& device) : _id(device ? device->_id : 0) {
            if (_id != 0) SDL_LockAudioDevice(_id);
        }
        ~Lock() {
            if (_id != 0) SDL_UnlockAudioDevice(_id);
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SDL_AudioDeviceID _id;
    };

private:
    bool _started = false;
    SDL_AudioDeviceID _id = 0;
};

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() = default;

void SdlAudio::PlayEffect(const AudioClip& clip, float volume) {
    if (!clip || _paused) return;
    if (!OpenDevice()) return;
    // Loaded before the lock, since reading a file under it would hold up the sound thread.
    const Samples& samples = Effect(clip);
    const Device::Lock lock(_device);
    _mix.PlayEffect(samples, volume);
}

void SdlAudio::PlayMusic(const AudioClip& clip) {
    // Drops the old stream first, because `ResumeMusic` leaves an existing one alone. Playing the
    // same clip again therefore starts it from the beginning.
    StopMusic();
    _music = clip;
    ResumeMusic();
}

void SdlAudio::StopMusic() {
    _music = {};
    const Device::Lock lock(_device);
    _musicStream.reset();
}

void SdlAudio::SetMusicVolume(float volume) {
    const Device::Lock lock(_device);
    _mix.SetMusicVolume(volume);
}

void SdlAudio::SetPaused(bool paused) {
    // Setting the state it already has does nothing.
    if (std::exchange(_paused, paused) == paused) return;
    if (!paused) {
        ResumeMusic();
    } else if (_device && _device->IsOpen()) {
        // With the device closed no thread reads the mix, so the effects are stopped without a
        // lock. They do not come back after the pause. A device that failed to open is kept, so it
        // is not tried again.
        _device.reset();
        _mix.StopEffects();
    }
}

void SdlAudio::Reset() {
    // Goes first: closing the device ends the sound thread, and the rest can then be cleared
    // without a lock.
    _device.reset();
    _mix = {};
    _musicStream.reset();
    _music = {};
    _effects.clear();
    _paused = false;
}

SdlAudio::Heard SdlAudio::Hearing() const {
    Heard heard;
    const Device::Lock lock(_device);
    heard.effectVolumes = _mix.EffectVolumes();
    heard.music = _musicStream != nullptr;
    heard.musicVolume = _mix.MusicVolume();
    if (_musicStream) heard.musicFrames = _musicStream->FramesRead();
    return heard;
}

void SdlAudio::Fill(void* audio, std::uint8_t* bytes, int size) {
    SdlAudio& self = *static_cast<SdlAudio*>(audio);
    std::span<Sample> out(reinterpret_cast<Sample*>(bytes), static_cast<std::size_t>(size) / sizeof(Sample));
    std::array<Sample, kBufferFrames> music;
    // SDL may ask for more than the music buffer holds: 5000 samples are mixed as 2048, 2048 and
    // 904.
    while (!out.empty()) {
        const std::span<Sample> piece = out.first(std::min(out.size(), music.size()));
        // Without a track the span is empty, and only the effects are mixed.
        const std::span<Sample> pieceOfMusic = std::span(music).first(self._musicStream ? piece.size() : 0);
        if (self._musicStream) self._musicStream->Loop(pieceOfMusic);
        self._mix.Mix(piece, pieceOfMusic);
        out = out.subspan(piece.size());
    }
}

void SdlAudio::ResumeMusic() {
    // The order matters: `OpenDevice` runs before the stream is tested, so after a pause the
    // device reopens and the kept stream plays on.
    if (!_music || _paused || !OpenDevice() || _musicStream) return;
    std::unique_ptr<WaveStream> stream;
    try {
        stream = std::make_unique<WaveStream>(FileOf(_music));
    } catch (const Error& error) {
        LogUnplayable(_music, error);
    }
    // After a failed load the stream is null and the music silent; `_music` stays set, so the next
    // resume tries again.
    const Device::Lock lock(_device);
    _musicStream = std::move(stream);
}

bool SdlAudio::OpenDevice() {
    // A failed device stays in place too, so opening is not retried with each sound until `Reset`
    // drops it.
    if (!_device) _device = std::make_unique<Device>(*this);
    return _device->IsOpen();
}

const Samples& SdlAudio::Effect(const AudioClip& clip) {
    // The entry is made before loading, so a clip that fails stays cached as empty samples and is
    // neither read nor logged again before a reset.
    const auto [entry, isNew] = _effects.try_emplace(clip.ToText());
    if (!isNew) return entry->second;
    try {
        entry->second = WaveStream(FileOf(clip)).ReadToEnd();
    } catch (const Error& error) {
        LogUnplayable(clip, error);
    }
    return entry->second;
}

}  // namespace quoits

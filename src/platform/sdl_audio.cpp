#include "platform/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace quoits {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

int MixerVolume(float volume) {
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0F) * MIX_MAX_VOLUME)) : 0;
}

/// We close streams ourselves: asked to, the mixer forgets to when the bytes are no sound.
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream StreamOf(const std::string& bytes) {
    return {SDL_RWFromConstMem(bytes.data(), SizeOf(bytes)), SDL_RWclose};
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a screenful of errors by itself; our one line says it all.
void QuietenAlsa() {
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

void LogUnplayable(const AudioClip& clip) {
    Log::Error("the sound '{}' cannot be played: {}", clip.ToText(), Mix_GetError());
}

}  // namespace

/// The sound device and what is loaded for it.
class SdlAudio::Mixer {
public:
    Mixer() {
        QuietenAlsa();
        _started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        _open = _started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
        if (_open) {
            Mix_AllocateChannels(kEffectChannels);
        } else {
            Log::Info("playing without sound: {}", SDL_GetError());
        }
    }

    ~Mixer() {
        StopMusic();
        _effects.clear();
        if (_open) Mix_CloseAudio();
        if (_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayEffect(const AudioClip& clip, float volume) {
        Mix_Chunk* effect = _open ? Effect(clip) : nullptr;
        if (effect == nullptr) return;
        int channel = Mix_GroupAvailable(kEveryChannel);
        if (channel < 0) channel = std::max(Mix_GroupOldest(kEveryChannel), 0);
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, effect, 0);
    }

    void PlayMusic(const AudioClip& clip, float volume) {
        if (!_open) return;
        StopMusic();
        _musicBytes = Use<Assets>().Read(clip.ToText());
        _musicStream = StreamOf(_musicBytes);
        _music.reset(Mix_LoadMUS_RW(_musicStream.get(), SDL_FALSE));
        SetMusicVolume(volume);
        if (!_music || Mix_PlayMusic(_music.get(), kForever) != 0) LogUnplayable(clip);
    }

    void StopMusic() { _music.reset(); }

    void SetMusicVolume(float volume) {
        if (_music) Mix_VolumeMusic(MixerVolume(volume));
    }

    void SetPaused(bool paused) {
        if (!_open) return;
        if (paused) {
            Mix_HaltChannel(kEveryChannel);
            Mix_PauseMusic();
        } else {
            Mix_ResumeMusic();
        }
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    /// Null for a clip that is no sound, which is logged the first time.
    Mix_Chunk* Effect(const AudioClip& clip) {
        const auto [entry, isNew] = _effects.try_emplace(clip.ToText(), nullptr, Mix_FreeChunk);
        Chunk& chunk = entry->second;
        if (isNew) {
            const std::string bytes = Use<Assets>().Read(clip.ToText());
            chunk.reset(Mix_LoadWAV_RW(StreamOf(bytes).get(), SDL_FALSE));
            if (!chunk) LogUnplayable(clip);
        }
        return chunk.get();
    }

    bool _started = false;
    bool _open = false;
    std::map<std::string, Chunk> _effects;
    /// The music is decoded from here as it plays.
    std::string _musicBytes;
    Stream _musicStream{nullptr, SDL_RWclose};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music{nullptr, Mix_FreeMusic};
};

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() = default;

void SdlAudio::PlayEffect(const AudioClip& clip, float volume) {
    if (clip && !_paused) OpenMixer().PlayEffect(clip, volume);
}

void SdlAudio::PlayMusic(const AudioClip& clip) {
    StopMusic();
    if (_paused) {
        _waitingMusic = clip;
    } else if (clip) {
        OpenMixer().PlayMusic(clip, _musicVolume);
    }
}

void SdlAudio::StopMusic() {
    _waitingMusic = {};
    if (_mixer) _mixer->StopMusic();
}

void SdlAudio::SetMusicVolume(float volume) {
    _musicVolume = volume;
    if (_mixer) _mixer->SetMusicVolume(volume);
}

void SdlAudio::SetPaused(bool paused) {
    _paused = paused;
    if (_mixer) _mixer->SetPaused(paused);
    if (!paused && _waitingMusic) PlayMusic(std::exchange(_waitingMusic, {}));
}

void SdlAudio::Reset() {
    _mixer.reset();
    _waitingMusic = {};
    _musicVolume = 1;
    _paused = false;
}

SdlAudio::Mixer& SdlAudio::OpenMixer() {
    if (!_mixer) _mixer = std::make_unique<Mixer>();
    return *_mixer;
}

}  // namespace quoits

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
#include "platform/shared_library.h"

namespace quoits {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

struct MixerFunctions : SharedLibrary {
    MixerFunctions() : SharedLibrary("libSDL2_mixer-2.0.so.0") {}

    QUOITS_IMPORT(Mix_AllocateChannels);
    QUOITS_IMPORT(Mix_CloseAudio);
    QUOITS_IMPORT(Mix_FadeInMusicPos);
    QUOITS_IMPORT(Mix_FreeChunk);
    QUOITS_IMPORT(Mix_FreeMusic);
    QUOITS_IMPORT(Mix_GetMusicPosition);
    QUOITS_IMPORT(Mix_GroupAvailable);
    QUOITS_IMPORT(Mix_GroupOldest);
    QUOITS_IMPORT(Mix_LoadMUS_RW);
    QUOITS_IMPORT(Mix_LoadWAV_RW);
    QUOITS_IMPORT(Mix_OpenAudio);
    QUOITS_IMPORT(Mix_PlayChannel);
    QUOITS_IMPORT(Mix_Volume);
    QUOITS_IMPORT(Mix_VolumeMusic);
};

const MixerFunctions& Mix() {
    static const MixerFunctions kFunctions;
    return kFunctions;
}

int MixerVolume(float volume) {
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0F) * MIX_MAX_VOLUME)) : 0;
}

/// We close streams ourselves: asked to, the mixer forgets to when the bytes are no sound.
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream StreamOf(const AudioClip& clip) {
    return {SDL_RWFromFile(Use<Assets>().FileOf(clip.ToText()).c_str(), "rb"), SDL_RWclose};
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a screenful of errors by itself; our one line says it all.
void QuietenAlsa() {
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

void LogUnplayable(const AudioClip& clip) {
    Log::Error("the sound '{}' cannot be played: {}", clip.ToText(), SDL_GetError());
}

}  // namespace

/// The sound device and what is loaded for it.
class SdlAudio::Mixer {
public:
    Mixer() {
        QuietenAlsa();
        _started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        _open = _started && Mix().Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
        if (_open) {
            Mix().Mix_AllocateChannels(kEffectChannels);
        } else {
            Log::Info("playing without sound: {}", SDL_GetError());
        }
    }

    ~Mixer() {
        StopMusic();
        _effects.clear();
        if (_open) Mix().Mix_CloseAudio();
        if (_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayEffect(const AudioClip& clip, float volume) {
        Mix_Chunk* effect = _open ? Effect(clip) : nullptr;
        if (effect == nullptr) return;
        int channel = Mix().Mix_GroupAvailable(kEveryChannel);
        if (channel < 0) channel = std::max(Mix().Mix_GroupOldest(kEveryChannel), 0);
        Mix().Mix_Volume(channel, MixerVolume(volume));
        Mix().Mix_PlayChannel(channel, effect, 0);
    }

    void PlayMusic(const AudioClip& clip, double fromSecond, float volume) {
        if (!_open) return;
        StopMusic();
        _musicStream = StreamOf(clip);
        _music.reset(Mix().Mix_LoadMUS_RW(_musicStream.get(), SDL_FALSE));
        SetMusicVolume(volume);
        if (!_music || Mix().Mix_FadeInMusicPos(_music.get(), kForever, 0, fromSecond) != 0)
            LogUnplayable(clip);
    }

    void StopMusic() { _music.reset(); }

    void SetMusicVolume(float volume) {
        if (_music) Mix().Mix_VolumeMusic(MixerVolume(volume));
    }

    double MusicSecond() const {
        return _music ? std::max(Mix().Mix_GetMusicPosition(_music.get()), 0.0) : 0;
    }
    bool IsOpen() const { return _open; }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    /// Null for a clip that is no sound, which is logged the first time.
    Mix_Chunk* Effect(const AudioClip& clip) {
        const auto [entry, isNew] = _effects.try_emplace(clip.ToText(), nullptr, Mix().Mix_FreeChunk);
        Chunk& chunk = entry->second;
        if (isNew) {
            chunk.reset(Mix().Mix_LoadWAV_RW(StreamOf(clip).get(), SDL_FALSE));
            if (!chunk) LogUnplayable(clip);
        }
        return chunk.get();
    }

    bool _started = false;
    bool _open = false;
    std::map<std::string, Chunk> _effects;
    /// The music is read from here as it plays.
    Stream _musicStream{nullptr, SDL_RWclose};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music{nullptr, Mix().Mix_FreeMusic};
};

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() = default;

void SdlAudio::PlayEffect(const AudioClip& clip, float volume) {
    if (clip && !_paused) OpenMixer().PlayEffect(clip, volume);
}

void SdlAudio::PlayMusic(const AudioClip& clip) {
    StopMusic();
    _music = clip;
    ResumeMusic();
}

void SdlAudio::StopMusic() {
    _music = {};
    _musicSecond = 0;
    if (_mixer) _mixer->StopMusic();
}

void SdlAudio::SetMusicVolume(float volume) {
    _musicVolume = volume;
    if (_mixer) _mixer->SetMusicVolume(volume);
}

void SdlAudio::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    if (!paused) {
        ResumeMusic();
    } else if (_mixer && _mixer->IsOpen()) {
        _musicSecond = _mixer->MusicSecond();
        _mixer.reset();
    }
}

void SdlAudio::Reset() {
    _mixer.reset();
    StopMusic();
    _musicVolume = 1;
    _paused = false;
}

void SdlAudio::ResumeMusic() {
    if (_music && !_paused) OpenMixer().PlayMusic(_music, _musicSecond, _musicVolume);
}

SdlAudio::Mixer& SdlAudio::OpenMixer() {
    if (!_mixer) _mixer = std::make_unique<Mixer>();
    return *_mixer;
}

}  // namespace quoits

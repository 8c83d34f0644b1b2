#pragma once

#include <memory>

#include "engine/ports/audio.h"

namespace quoits {

/// Sound through SDL2_mixer. The device is opened for the first thing to be heard; without one, all is
/// silent.
class SdlAudio final : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    void PlayEffect(const AudioClip& clip, float volume) override;
    void PlayMusic(const AudioClip& clip) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void SetPaused(bool paused) override;

    void Reset() override;

private:
    class Mixer;

    Mixer& OpenMixer();

    std::unique_ptr<Mixer> _mixer;
    /// A track that was asked for during a pause.
    AudioClip _waitingMusic;
    float _musicVolume = 1;
    bool _paused = false;
};

}  // namespace quoits

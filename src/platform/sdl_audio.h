#pragma once

#include <memory>

#include "engine/ports/audio.h"

namespace quoits {

/// Sound through SDL2_mixer. The device is opened for the first thing to be heard; without one, all is
/// silent. A pause closes it, for an open device is fed silence dozens of times a second.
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

    void ResumeMusic();
    Mixer& OpenMixer();

    std::unique_ptr<Mixer> _mixer;
    AudioClip _music;
    /// Where it goes on after a pause.
    double _musicSecond = 0;
    float _musicVolume = 1;
    bool _paused = false;
};

}  // namespace quoits

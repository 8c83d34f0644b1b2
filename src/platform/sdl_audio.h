#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports/audio.h"
#include "platform/sound_mix.h"

namespace quoits {

class WaveStream;

/// Sound through SDL's own audio: we mix it ourselves, on SDL's sound thread. The device is opened for the
/// first thing to be heard; without one, all is silent. A pause closes it, for an open device is fed
/// silence dozens of times a second.
class SdlAudio final : public Audio {
public:
    /// What plays, for tests. It is heard only while the device is open; a pause keeps the music.
    struct Heard {
        /// Those that began first first.
        std::vector<float> effectVolumes;
        bool music = false;
        float musicVolume = 0;
        /// How far into its file the music has been read, in the file's frames.
        std::int64_t musicFrames = 0;
    };

    SdlAudio();
    ~SdlAudio() override;

    void PlayEffect(const AudioClip& clip, float volume) override;
    void PlayMusic(const AudioClip& clip) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void SetPaused(bool paused) override;

    void Reset() override;

    Heard Hearing() const;

private:
    class Device;

    /// Runs on the sound thread, with the device locked.
    static void Fill(void* audio, std::uint8_t* bytes, int size);

    void ResumeMusic();
    /// False when there is no device.
    bool OpenDevice();
    /// Loaded the first time; empty for a clip that is no sound, which is logged then.
    const Samples& Effect(const AudioClip& clip);

    AudioClip _music;
    bool _paused = false;
    std::map<std::string, Samples, std::less<>> _effects;

    // The sound thread reads these while the device is open: change them only under its lock.
    SoundMix _mix;
    /// Kept over a pause, so that the music goes on where it was.
    std::unique_ptr<WaveStream> _musicStream;

    /// Last, to be closed first.
    std::unique_ptr<Device> _device;
};

}  // namespace quoits

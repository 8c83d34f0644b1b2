#pragma once

#include <string>
#include <vector>

#include "engine/ports/audio.h"
#include "engine/ports/device.h"

// Ports for runs with nobody at the machine: they only note what was asked of them. Each list keeps its
// newest thousand entries at least, so that a long run does not grow.

namespace quoits {

class RecordingAudio final : public Audio {
public:
    struct Effect {
        std::string clip;
        float volume = 1;

        bool operator==(const Effect&) const = default;
    };

    /// What would have been heard, oldest first.
    std::vector<Effect> effects;
    /// The path of the track that is on; empty when there is none.
    std::string music;
    int musicStarts = 0;
    float musicVolume = 1;
    bool paused = false;

    void PlayEffect(const AudioClip& clip, float volume) override;
    void PlayMusic(const AudioClip& clip) override;
    void StopMusic() override { music.clear(); }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void SetPaused(bool isPaused) override { paused = isPaused; }

    void Reset() override;
};

class RecordingDevice final : public Device {
public:
    std::string language = "en";
    /// False for a machine that has no browser.
    bool opensLinks = true;

    std::vector<std::string> openedLinks;
    /// A plain vibration is the pattern {0, milliseconds}; a cancellation is the empty one.
    std::vector<VibrationPattern> vibrations;

    std::string Language() const override { return language; }

private:
    bool Launch(const std::string& address) override;
    void StartVibration(const VibrationPattern& pattern) override;
};

}  // namespace quoits

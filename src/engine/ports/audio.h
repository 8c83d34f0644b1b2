#pragma once

#include "engine/ports/assets.h"
#include "engine/ports/ports.h"

namespace quoits {

/// A sound or a piece of music, such as "audio/select.wav".
class AudioClip : public AssetHandle<AudioClip> {};

/// Sound effects and one track of music. Volumes go from 0 to 1. An unset clip is silence.
class Audio : public Port {
public:
    /// Plays the clip once, over whatever else is playing.
    virtual void PlayEffect(const AudioClip& clip, float volume) = 0;

    /// Loops the clip from its beginning, in place of any earlier track.
    virtual void PlayMusic(const AudioClip& clip) = 0;
    virtual void StopMusic() = 0;
    /// Holds for this track and later ones.
    virtual void SetMusicVolume(float volume) = 0;

    /// Follows the application's pause. Meanwhile nothing is heard: the music waits, effects are dropped.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace quoits

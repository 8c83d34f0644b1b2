#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quoits {

/// Sound is mixed as 16-bit mono at the rate the game's sounds are made at, so that they play with no
/// conversion; SDL converts the mix for the sound card.
constexpr int kMixRate = 22050;
using Sample = std::int16_t;
using Samples = std::vector<Sample>;

/// The effects that play over the music. A new effect is always heard: when every voice is busy, the one
/// that began first gives way.
class SoundMix {
public:
    static constexpr std::size_t kVoices = 32;

    SoundMix();

    /// The clip's samples must stay where they are until the effect ends or `StopEffects` is called. Volumes
    /// are held between 0 and 1, and not-a-number is 0.
    void PlayEffect(std::span<const Sample> clip, float volume);
    void StopEffects();
    void SetMusicVolume(float volume);

    /// Writes the music, at its volume, and the effects over it into `out`, clipping each sample to the 16
    /// bits, and moves the effects on by its length. `music` is empty for none, or as long as `out`.
    /// Allocates nothing, for it runs on the sound thread.
    void Mix(std::span<Sample> out, std::span<const Sample> music);

    /// The volumes of the effects that are playing, those that began first first.
    std::vector<float> EffectVolumes() const;
    float MusicVolume() const { return _musicVolume; }

private:
    struct Voice {
        /// What is still to be heard.
        std::span<const Sample> rest;
        float volume;
    };

    std::vector<Voice> _voices;
    float _musicVolume = 1;
};

}  // namespace quoits

#include "platform/sound_mix.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/math.h"

namespace quoits {
namespace {

Sample Clipped(float sum) {
    constexpr float kLowest = std::numeric_limits<Sample>::min();
    constexpr float kHighest = std::numeric_limits<Sample>::max();
    return static_cast<Sample>(std::lround(std::clamp(sum, kLowest, kHighest)));
}

}  // namespace

SoundMix::SoundMix() {
    _voices.reserve(kVoices);
}

void SoundMix::PlayEffect(std::span<const Sample> clip, float volume) {
    if (clip.empty()) return;
    if (_voices.size() == kVoices) _voices.erase(_voices.begin());
    _voices.push_back({clip, Clamp01(volume)});
}

void SoundMix::StopEffects() {
    _voices.clear();
}

void SoundMix::SetMusicVolume(float volume) {
    _musicVolume = Clamp01(volume);
}

void SoundMix::Mix(std::span<Sample> out, std::span<const Sample> music) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        float sum = music.empty() ? 0 : static_cast<float>(music[i]) * _musicVolume;
        for (const Voice& voice : _voices) {
            if (i < voice.rest.size()) sum += static_cast<float>(voice.rest[i]) * voice.volume;
        }
        out[i] = Clipped(sum);
    }
    for (Voice& voice : _voices) voice.rest = voice.rest.subspan(std::min(out.size(), voice.rest.size()));
    std::erase_if(_voices, [](const Voice& voice) { return voice.rest.empty(); });
}

std::vector<float> SoundMix::EffectVolumes() const {
    std::vector<float> volumes;
    for (const Voice& voice : _voices) volumes.push_back(voice.volume);
    return volumes;
}

}  // namespace quoits

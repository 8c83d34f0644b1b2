#include "platform/sound_mix.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/math/math.h"

namespace quoits {
namespace {

/// Rounds half away from zero, as `std::lround` does, without its call: a float and a half are exact in a
/// double.
Sample Clipped(float sum) {
    constexpr double kLowest = std::numeric_limits<Sample>::min();
    constexpr double kHighest = std::numeric_limits<Sample>::max();
    const double clamped = std::clamp<double>(sum, kLowest, kHighest);
    return static_cast<Sample>(clamped < 0 ? clamped - 0.5 : clamped + 0.5);
}

/// The mix is summed this many samples at a time.
constexpr std::size_t kStretch = 256;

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
    if (_voices.empty() && (music.empty() || _musicVolume == 0)) {
        std::ranges::fill(out, 0);
        return;
    }
    if (_voices.empty() && _musicVolume == 1) {
        std::ranges::copy(music, out.begin());
        return;
    }
    std::array<float, kStretch> sums{};
    for (std::size_t start = 0; start < out.size(); start += kStretch) {
        const std::size_t length = std::min(kStretch, out.size() - start);
        for (std::size_t i = 0; i < length; ++i)
            sums[i] = music.empty() ? 0 : static_cast<float>(music[start + i]) * _musicVolume;
        for (const Voice& voice : _voices) {
            if (start >= voice.rest.size()) continue;
            const std::span<const Sample> heard =
                voice.rest.subspan(start, std::min(length, voice.rest.size() - start));
            for (std::size_t i = 0; i < heard.size(); ++i)
                sums[i] += static_cast<float>(heard[i]) * voice.volume;
        }
        for (std::size_t i = 0; i < length; ++i) out[start + i] = Clipped(sums[i]);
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

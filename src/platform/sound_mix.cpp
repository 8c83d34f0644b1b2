#include "platform/sound_mix.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/math/math.h"

namespace quoits {
namespace {

/// Rounds half away from zero, as `std::lround` does, and clips to the 16 bits, without a call or a branch,
/// so that the compiler rounds a stretch of samples side by side. Every sum of the mix fits an int, and what
/// it has beyond its whole part is exact in a float.
Sample Clipped(float sum) {
    const int whole = static_cast<int>(sum);
    const float rest = sum - static_cast<float>(whole);
    const int rounded = whole + static_cast<int>(rest >= 0.5F) - static_cast<int>(rest <= -0.5F);
    return static_cast<Sample>(std::min<int>(std::max<int>(rounded, std::numeric_limits<Sample>::min()),
                                             std::numeric_limits<Sample>::max()));
}

/// The mix is summed this many samples at a time.
constexpr std::size_t kStretch = 256;

/// Does `step` for each of the first `length` samples of a stretch. A whole stretch is a loop of a length
/// known when compiling, which the compiler turns into one over several samples at once, as long as the
/// steps index plain pointers, whose reads are not checked.
template <class Step>
void ForEachOf(std::size_t length, Step step) {
    if (length == kStretch) {
        for (std::size_t i = 0; i < kStretch; ++i) step(i);
    } else {
        for (std::size_t i = 0; i < length; ++i) step(i);
    }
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
    if (_voices.empty() && (music.empty() || _musicVolume == 0)) {
        std::fill(out.begin(), out.end(), 0);
        return;
    }
    if (_voices.empty() && _musicVolume == 1) {
        std::copy(music.begin(), music.end(), out.begin());
        return;
    }
    std::array<float, kStretch> stretch{};
    float* sums = stretch.data();
    const float musicVolume = _musicVolume;
    for (std::size_t start = 0; start < out.size(); start += kStretch) {
        const std::size_t length = std::min(kStretch, out.size() - start);
        if (music.empty()) {
            stretch.fill(0);
        } else {
            const Sample* heard = music.subspan(start, length).data();
            ForEachOf(length, [&](std::size_t i) { sums[i] = static_cast<float>(heard[i]) * musicVolume; });
        }
        for (const Voice& voice : _voices) {
            if (start >= voice.rest.size()) continue;
            const std::size_t heardLength = std::min(length, voice.rest.size() - start);
            const Sample* heard = voice.rest.subspan(start, heardLength).data();
            ForEachOf(heardLength,
                      [&](std::size_t i) { sums[i] += static_cast<float>(heard[i]) * voice.volume; });
        }
        Sample* mixed = out.subspan(start, length).data();
        ForEachOf(length, [&](std::size_t i) { mixed[i] = Clipped(sums[i]); });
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

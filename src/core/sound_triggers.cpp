/*
 * Plays sounds on a click and on bursts of particles. The particle script compares the live count
 * with its threshold each frame and remembers whether the current burst was dealt with.
 */
#include "core/sound_triggers.h"

#include "engine/reflect/describe.h"
#include "engine/render/particle_effect.h"
#include "engine/widgets/button.h"

namespace quoits {

QUOITS_TYPE(OnClickSound, Component, Sound).Operation<&OnClickSound::PlaySound>("PlaySound");
QUOITS_TYPE(ParticleSoundScript, Component, ignoreFirst, Sound, ParticleCountToPlaySound);

void OnClickSound::OnWake() {
    _button = GetComponent<Button>();
}

void OnClickSound::OnPointerClick(const PointerEvent& /*event*/) {
    if (!_button || _button->interactable) PlaySound();
}

void ParticleSoundScript::OnFirstFrame() {
    _effect = GetComponent<ParticleEffect>();
    if (!_effect) LogError("Missing ParticleSystem!");
}

void ParticleSoundScript::OnFrame() {
    if (!_effect) return;
    const int count = _effect->ParticleCount();
    // With a threshold of 50, a count of 51 triggers, a dip to 50 changes nothing, and 49 arms it
    // again. A silent burst sets `_played` too, so it uses up `ignore` only once.
    if (count < ParticleCountToPlaySound) _played = false;
    if (count <= ParticleCountToPlaySound || _played) return;
    _played = true;
    if (ignore > 0) {
        --ignore;
    } else {
        RxAudioManager::Play(Sound);
    }
}

}  // namespace quoits

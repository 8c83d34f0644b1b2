#pragma once

#include "core/audio_manager.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer_handlers.h"

namespace quoits {

class Button;
class ParticleEffect;

/// Sounds when its object is clicked, unless that is a button which is not interactable.
class OnClickSound : public Component, public ClickHandler {
public:
    SoundEnum Sound = SoundEnum::ButtonClick;

    void PlaySound() const { RxAudioManager::Play(Sound); }

private:
    void OnWake() override;
    void OnPointerClick(const PointerEvent& event) override;

    Ref<Button> _button;
};

/// Sounds once for each burst of the particle effect on its object.
class ParticleSoundScript : public Component {
public:
    /// How many bursts stay silent each time it is enabled.
    int ignoreFirst = 1;
    SoundEnum Sound = SoundEnum::None;
    /// A burst is a rise of the live particles above this.
    int ParticleCountToPlaySound = 50;

private:
    void OnEnable() override { ignore = ignoreFirst; }
    void OnFirstFrame() override;
    void OnFrame() override;

    int ignore = 0;
    bool _played = false;
    Ref<ParticleEffect> _effect;
};

}  // namespace quoits

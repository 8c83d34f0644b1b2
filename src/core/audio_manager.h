#pragma once

#include <vector>

#include "engine/ports/audio.h"
#include "engine/reflect/enum.h"
#include "engine/rx/reactive_property.h"

namespace quoits {

enum class SoundEnum {
    None = 0,
    ButtonClick = 1,
    PopupShow = 2,
    PopupHide = 3,
    GetReward = 4,
    TubeFilled = 101,
    BoardFinish = 102,
    WinPopupSound = 103,
    Firework = 104,
    SelectTube = 105,
    TubeFlying = 106,
    TubeDown = 107,
    PouringSound = 108,
};
BOOST_DESCRIBE_ENUM(SoundEnum, None, ButtonClick, PopupShow, PopupHide, GetReward, TubeFilled, BoardFinish,
                    WinPopupSound, Firework, SelectTube, TubeFlying, TubeDown, PouringSound)

BOOST_DEFINE_ENUM_CLASS(MusicEnum, None, MainMenu, GamePlay, Boss, Pouring)

template <class Key>
struct AudioItem {
    Key Enum = Key::None;
    quoits::AudioClip AudioClip;
    float Volume = 1;
};

using SoundItem = AudioItem<SoundEnum>;
using MusicItem = AudioItem<MusicEnum>;

/// Plays sounds and music by key, as far as the player's settings allow. Which clip a key stands for is in
/// the settings asset RxAudioManager.json, read on first use.
class RxAudioManager {
public:
    /// Silent for a key without a clip, and while sound is off.
    static void Play(SoundEnum soundKey);
    /// After `delay` seconds of game time; whether sound is on is asked then.
    static void Play(SoundEnum soundKey, float delay);
    /// Plays even while sound is off.
    static void Play(const AudioClip& clip, float volume);
    static void AudioClickButton() { Play(SoundEnum::ButtonClick); }

    /// Makes it the current track. One that is playing already is not started again.
    static void PlayMusic(MusicEnum musicEnum);
    /// Starts the current track from its beginning.
    static void PlayCurrentMusic();
    static void StopMusic();
    static void ResumeMusic();
    /// Of the music.
    static void SetVolume(float volume);
    static bool IsBossMusic();

    static IntReactiveProperty& MusicEnableProperty();
    static IntReactiveProperty& SoundEnableProperty();
    static FloatReactiveProperty& VolumeProperty();

    FloatReactiveProperty _volumeProperty{1};
    std::vector<SoundItem> SoundDictionary;
    std::vector<MusicItem> MusicDictionary;

private:
    static RxAudioManager& Instance();
    void Initialize();

    bool _initialized = false;
    MusicEnum _music = MusicEnum::None;
    AudioClip _musicClip;
    /// Started, and not stopped since.
    bool _play = false;
};

namespace MyAudioExtensions {

inline void Play(SoundEnum sound) {
    RxAudioManager::Play(sound);
}

}  // namespace MyAudioExtensions

}  // namespace quoits

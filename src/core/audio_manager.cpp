/*
 * Maps sound and music keys to clips and hands them to the audio port, after asking the player's
 * settings. One shared manager holds the two item lists, the current track, its clip and whether
 * it was started. Paths that need the lists go through Instance, which reads them from the
 * settings asset once; StopMusic, ResumeMusic and IsBossMusic use the manager as it stands and
 * load nothing.
 */
#include "core/audio_manager.h"

#include <algorithm>
#include <utility>

#include "data/player_data_controller.h"
#include "engine/base/static.h"
#include "engine/reflect/describe.h"
#include "engine/scene/scene_file.h"
#include "foundation/timing.h"

namespace quoits {
namespace {

Static<RxAudioManager> manager;

template <class Key>
const AudioItem<Key>* FindItem(const std::vector<AudioItem<Key>>& items, Key key) {
    // The first item with the key wins if there are several. The result points into the list, so
    // it holds only while the list is unchanged.
    const auto found = std::ranges::find(items, key, &AudioItem<Key>::Enum);
    return found != items.end() ? &*found : nullptr;
}

}  // namespace

QUOITS_TYPE(SoundItem, void, Enum, AudioClip, Volume);
QUOITS_TYPE(MusicItem, void, Enum, AudioClip, Volume);
QUOITS_TYPE(RxAudioManager, void, _volumeProperty, SoundDictionary, MusicDictionary);

RxAudioManager& RxAudioManager::Instance() {
    // The flag is raised before the settings are read, so a call that came back here during the
    // reading would not start it over.
    if (!std::exchange(manager->_initialized, true)) manager->Initialize();
    return *manager;
}

void RxAudioManager::Initialize() {
    SceneFile::ReadSettings("RxAudioManager", Value::Of(*this));
}

void RxAudioManager::Play(SoundEnum soundKey) {
    if (soundKey == SoundEnum::None || !SoundEnableProperty().BoolValue()) return;
    if (const SoundItem* item = FindItem(Instance().SoundDictionary, soundKey))
        Play(item->AudioClip, item->Volume);
}

void RxAudioManager::Play(SoundEnum soundKey, float delay) {
    // The timer's callback goes through the keyed Play, so the item too is looked up when the
    // delay is over.
    if (soundKey != SoundEnum::None) VarnExtensions::Timer(delay, [soundKey] { Play(soundKey); });
}

void RxAudioManager::Play(const AudioClip& clip, float volume) {
    if (clip) Use<Audio>().PlayEffect(clip, volume);
}

void RxAudioManager::PlayMusic(MusicEnum musicEnum) {
    RxAudioManager& self = Instance();
    // Stores the new track and compares the old one in a single step. Going from MainMenu to Boss
    // starts Boss; asking for Boss again only resumes it, and only if it was stopped. The setting
    // is tested before _play is raised, so _play stays down while music is off.
    if (std::exchange(self._music, musicEnum) != musicEnum) {
        PlayCurrentMusic();
    } else if (MusicEnableProperty().BoolValue() && !std::exchange(self._play, true)) {
        ResumeMusic();
    }
}

void RxAudioManager::PlayCurrentMusic() {
    // Asked first: the first access to the player's record resumes whatever clip is loaded.
    const bool musicIsOn = MusicEnableProperty().BoolValue();
    RxAudioManager& self = Instance();
    // A track without an item leaves the earlier clip and volume in place.
    if (const MusicItem* item = FindItem(self.MusicDictionary, self._music)) {
        self._musicClip = item->AudioClip;
        SetVolume(item->Volume);
    }
    // Clip and volume are set by now even while music is off, so a later ResumeMusic finds the
    // current track's clip.
    if (!musicIsOn) return;
    self._play = true;
    ResumeMusic();
}

void RxAudioManager::StopMusic() {
    // With _play down, PlayMusic for the same track starts it again instead of taking it as
    // playing.
    manager->_play = false;
    Use<Audio>().StopMusic();
}

void RxAudioManager::ResumeMusic() {
    if (manager->_musicClip) Use<Audio>().PlayMusic(manager->_musicClip);
}

void RxAudioManager::SetVolume(float volume) {
    Use<Audio>().SetMusicVolume(volume);
}

bool RxAudioManager::IsBossMusic() {
    return manager->_music == MusicEnum::Boss;
}

IntReactiveProperty& RxAudioManager::MusicEnableProperty() {
    return PlayerDataController::PlayerData().IsMusicEnable;
}

IntReactiveProperty& RxAudioManager::SoundEnableProperty() {
    return PlayerDataController::PlayerData().IsSoundEnable;
}

FloatReactiveProperty& RxAudioManager::VolumeProperty() {
    return Instance()._volumeProperty;
}

}  // namespace quoits

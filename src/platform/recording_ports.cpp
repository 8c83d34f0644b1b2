/*
 * Notes sounds, links and vibrations in plain lists and fields instead of performing them.
 */
#include "platform/recording_ports.h"

#include "engine/base/error.h"

namespace quoits {
namespace {

template <class Entry>
void Record(std::vector<Entry>& entries, Entry entry) {
    constexpr int kKept = 1000;
    // Trimmed in bulk, so that erasing is rare: at 2000 entries the oldest 1000 go, and the new
    // one makes 1001.
    if (SizeOf(entries) >= 2 * kKept) entries.erase(entries.begin(), entries.end() - kKept);
    entries.push_back(std::move(entry));
}

}  // namespace

void RecordingAudio::PlayEffect(const AudioClip& clip, float volume) {
    if (clip && !paused) Record(effects, {clip.ToText(), volume});
}

void RecordingAudio::PlayMusic(const AudioClip& clip) {
    music = clip.ToText();
    if (clip) ++musicStarts;
}

// `effects` and `musicStarts` outlast a reset.
void RecordingAudio::Reset() {
    music.clear();
    musicVolume = 1;
    paused = false;
}

// With `opensLinks` off, the address is not noted and the caller gets false.
bool RecordingDevice::Launch(const std::string& address) {
    if (opensLinks) Record(openedLinks, address);
    return opensLinks;
}

void RecordingDevice::StartVibration(const VibrationPattern& pattern) {
    Record(vibrations, pattern);
}

}  // namespace quoits

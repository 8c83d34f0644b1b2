/*
 * Remembers what each file is meant to hold and queues the writing on a `DiskWriter`, so that a
 * file read once is answered from memory. Whole files go through `Known`, which loads a file on
 * first use and hands out its entry for `Write` and `SetAside` to change before the writer is
 * told. Files that `AppendLine` has met are journals: they are not read from that memory but from
 * the disk, after a flush. The maps have no lock, so calls must come from one thread at a time.
 */
#include "platform/disk_storage.h"

#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace quoits {
namespace {

// Neither `..` nor `sub/file` gets through, while `a..b` does.
std::string PlainName(std::string_view name) {
    // The length is given because a view made from the bare literal would end before its null
    // character.
    constexpr std::string_view kForbidden("/\0", 2);
    if (name.empty() || name.starts_with('.') || name.find_first_of(kForbidden) != std::string_view::npos)
        throw ArgumentError("'{}' is not the name of a file in the data folder", name);
    return std::string(name);
}

}  // namespace

DiskStorage::DiskStorage(std::filesystem::path folder)
    : DiskStorage(std::make_shared<FolderDisk>(std::move(folder)), DiskWriter::Mode::Background) {}

// The delegated constructor has completed the object, so a throw from this body still runs the
// destructor, which ends the writer's thread.
DiskStorage::DiskStorage(std::filesystem::path folder, Claimed /*claimed*/) : DiskStorage(std::move(folder)) {
    // The writer has nothing to do yet.
    _claim.emplace(Folder());
    if (_claim->IsHeldElsewhere())
        throw HeldElsewhereError("another copy of the game is running on {}", Folder().string());
    // Only after the claim is known to be ours: a temporary file may be one that another process
    // is about to rename.
    DiskWriter::RemoveLeftovers(*_disk);
}

// The writer holds a reference to what `_disk` owns, so `_disk` has to be declared before it and
// outlive it.
DiskStorage::DiskStorage(std::shared_ptr<Disk> disk, DiskWriter::Mode mode)
    : _disk(std::move(disk)), _writer(*_disk, mode) {}

/// It is looked for when the file is first met, and the disk never goes through one meanwhile.
void DiskStorage::SetAsideLink(const std::string& name) {
    const std::string newName = name + ".damaged";
    // What is remembered under the new name no longer holds once the rename replaces that file.
    _known.erase(newName);
    _writer.Rename(name, newName);
    Log::Error("{} is damaged and is kept as {}: it is a link", name, newName);
}

/// Nothing else would bring back the files whose content has not changed since, nor move the claim. It is
/// looked for as a change is to be saved, which the save tick brings every few seconds, rather than at every
/// frame: it costs a call to the system.
void DiskStorage::ClaimAgainIfGone() {
    if (!_claim || !_claim->IsGone()) return;
    _claim.emplace(Folder());
    Log::Error(
        "the data folder {} was removed: it is made again, and all that was saved is written there anew",
        Folder().string());
    if (_claim->IsHeldElsewhere()) Log::Error("another copy of the game is running on {}", Folder().string());
    // Absent and unreadable files have no content here to write again.
    for (const auto& [name, file] : _known) {
        if (file.IsPresent()) _writer.Replace(name, file.content);
    }
}

StoredFile DiskStorage::Read(std::string_view name) {
    if (!_journals.contains(name)) return Known(name);
    // Lines may still be queued, and the disk alone knows the whole journal.
    Flush();
    return Load(std::string(name));
}

StoredFile::State DiskStorage::StateOf(std::string_view name) {
    return _journals.contains(name) ? Read(name).state : Known(name).state;
}

void DiskStorage::Write(std::string_view name, std::string content) {
    // Comes before the early return for equal content, or saving the same content again would not
    // notice that the folder is gone.
    ClaimAgainIfGone();
    StoredFile& file = Known(name);
    if (file.state == StoredFile::State::Unreadable) {
        // The entry exists: `Load` records a reason whenever it gives this state, and `Reset`
        // clears both maps together.
        _droppedChange = _unreadable.find(name)->second;
        return;
    }
    if (file.IsPresent() && file.content == content) return;
    file.state = StoredFile::State::Present;
    file.content = content;
    _writer.Replace(std::string(name), std::move(content));
}

void DiskStorage::SetAside(std::string_view name, std::string_view reason) {
    StoredFile& file = Known(name);
    if (!file.IsPresent()) return;
    const std::string newName = std::string(name) + ".damaged";
    // The content moves to the new name, and the old one becomes an absent file, so the next
    // `Write` to it is queued whatever its content.
    _known[newName] = std::exchange(file, {});
    _writer.Rename(std::string(name), newName);
    Log::Error("{} is damaged and is kept as {}: {}", name, newName, reason);
}

void DiskStorage::AppendLine(std::string_view name, std::string line, std::size_t maxBytes) {
    ClaimAgainIfGone();
    const auto [journal, isNew] = _journals.insert(PlainName(name));
    // Looked for once per name, as a check at each line would cost a call to the system.
    if (isNew && _disk->IsLink(*journal)) SetAsideLink(*journal);
    line += '\n';
    _writer.Append(*journal, std::move(line), maxBytes);
}

std::optional<std::string> DiskStorage::WhyNotSaving() {
    std::optional<std::string> refusal = _writer.Refusal();
    // A refusal that lasts comes before a dropped change, whose reason stays until `Reset`.
    return refusal ? refusal : _droppedChange;
}

void DiskStorage::Poll() {
    for (const std::string& failure : _writer.TakeFailures()) Log::Error("saving failed: {}", failure);
}

void DiskStorage::Flush() {
    _writer.Drain();
    Poll();
}

void DiskStorage::Reset() {
    _writer.Clear();
    _known.clear();
    _unreadable.clear();
    _droppedChange.reset();
    Poll();
}

// The reference stays valid while other names are added, as a map does not move its entries;
// `SetAside` relies on that.
StoredFile& DiskStorage::Known(std::string_view name) {
    if (const auto known = _known.find(name); known != _known.end()) return known->second;
    const std::string plainName = PlainName(name);
    if (_disk->IsLink(plainName)) {
        SetAsideLink(plainName);
        return _known[plainName] = {};
    }
    return _known[plainName] = Load(plainName);
}

StoredFile DiskStorage::Load(const std::string& name) {
    try {
        std::optional<std::string> content = _disk->Read(name);
        if (!content) return {};
        return {StoredFile::State::Present, std::move(*content)};
    } catch (const Error& error) {
        Log::Error("{}; it is left as it is, and changes to it will not be saved", error.what());
        const auto* diskError = dynamic_cast<const DiskError*>(&error);
        // Another kind of error has no separate reason, so its whole message stands in.
        _unreadable[name] = diskError != nullptr ? diskError->reason : error.what();
        return {StoredFile::State::Unreadable};
    }
}

}  // namespace quoits

/*
 * Keeps files in a map and lets a test break a chosen write. Create, Append, Rename and SyncFolder
 * pass through Survives, which counts them down to the fault; reads and the test's own Put and
 * Remove are not counted. Survives expects its caller to hold the mutex, which cannot be locked
 * twice.
 */
#include "support/memory_storage.h"

#include <utility>

#include "engine/base/error.h"

namespace quoits {

void MemoryDisk::Inject(Fault fault, int operation) {
    const std::lock_guard lock(_mutex);
    _fault = fault;
    _countdown = operation;
}

bool MemoryDisk::Mend() {
    const std::lock_guard lock(_mutex);
    // A count still above zero means that the fault was never reached, which ends a loop that
    // tries each operation in turn.
    return std::exchange(_fault, std::nullopt) && _countdown <= 0;
}

void MemoryDisk::SetUnreadable(const std::string& name, bool unreadable) {
    const std::lock_guard lock(_mutex);
    if (unreadable) {
        _unreadable.insert(name);
    } else {
        _unreadable.erase(name);
    }
}

void MemoryDisk::Put(const std::string& name, std::string content) {
    const std::lock_guard lock(_mutex);
    _files[name] = std::move(content);
}

void MemoryDisk::Remove(const std::string& name) {
    const std::lock_guard lock(_mutex);
    _files.erase(name);
}

bool MemoryDisk::Has(const std::string& name) const {
    const std::lock_guard lock(_mutex);
    return _files.contains(name);
}

std::string MemoryDisk::Content(const std::string& name) const {
    const std::lock_guard lock(_mutex);
    return _files.contains(name) ? _files.at(name) : std::string();
}

MemoryDisk::Snapshot MemoryDisk::Files() const {
    const std::lock_guard lock(_mutex);
    return _files;
}

void MemoryDisk::SetFiles(Snapshot files) {
    const std::lock_guard lock(_mutex);
    _files = std::move(files);
}

int MemoryDisk::WriteCount(const std::string& name) const {
    const std::lock_guard lock(_mutex);
    return _writeCounts.contains(name) ? _writeCounts.at(name) : 0;
}

std::optional<std::string> MemoryDisk::Read(const std::string& name) {
    const std::lock_guard lock(_mutex);
    if (_unreadable.contains(name)) throw Error("cannot read {}: Permission denied", name);
    if (!_files.contains(name)) return std::nullopt;
    return _files.at(name);
}

void MemoryDisk::Create(const std::string& name, std::string_view content) {
    const std::lock_guard lock(_mutex);
    // This has to be looked at before Survives lowers the count. The struck write leaves half its
    // content, 5 bytes of 10, whichever the fault.
    const bool struckNow = _fault && _countdown == 1;
    if (struckNow) _files[name] = content.substr(0, content.size() / 2);
    if (Survives()) _files[name] = content;
}

void MemoryDisk::Append(const std::string& name, std::string_view text) {
    const std::lock_guard lock(_mutex);
    if (Survives()) _files[name] += text;
}

void MemoryDisk::Rename(const std::string& from, const std::string& to) {
    const std::lock_guard lock(_mutex);
    // Survives is asked first, so a rename counts as an operation even when its source is missing.
    if (!Survives() || !_files.contains(from)) return;
    _files[to] = std::move(_files.extract(from).mapped());
    ++_writeCounts[to];
}

void MemoryDisk::SyncFolder() {
    const std::lock_guard lock(_mutex);
    // There is nothing to sync in memory, but the call still counts and may raise.
    Survives();
}

bool MemoryDisk::Survives() {
    // After Inject with 2, the first operation lowers the count to 1 and passes, the second
    // reaches 0 and is struck, and later ones go negative. Below zero FailOnce passes again, while
    // Die keeps returning false and FailFromThen keeps raising.
    if (!_fault || --_countdown > 0) return true;
    if (_fault == Fault::Die) return false;
    if (_fault == Fault::FailOnce && _countdown < 0) return true;
    throw Error("No space left on device");
}

}  // namespace quoits

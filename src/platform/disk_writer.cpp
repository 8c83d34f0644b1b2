/*
 * Queues changes under one mutex and carries them out with the mutex released, so that callers can
 * go on queueing while the disk is busy. Each request ends in `Wake`, which either signals the
 * thread in `Run` or, without a thread, writes inside the call; both ways lead to `WritePending`.
 * Replacements and renames keep their place until they succeed, whereas additions are tried once.
 * `_wanted` says that work was asked for and `_writing` that it is under way; `Drain` waits until
 * both are down.
 */
#include "platform/disk_writer.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "engine/base/log.h"

namespace quoits {
namespace {

constexpr auto kRetryDelay = std::chrono::seconds(1);

/// Only a disk that has refused for minutes lets so many changes pile up.
constexpr std::size_t kMaxWaitingChanges = 256;

/// What a replacement is first written as.
constexpr std::string_view kTemporarySuffix = ".tmp";

std::string TemporaryName(const std::string& name) {
    return name + std::string(kTemporarySuffix);
}

}  // namespace

// A rename never gives way, since it moves content that a later replacement does not bring back.
bool DiskWriter::Change::IsSupersededBy(const Change& later) const {
    return kind == Kind::Replace && later.kind == Kind::Replace && name == later.name;
}

DiskWriter::DiskWriter(Disk& disk, Mode mode) : _disk(disk) {
    if (mode == Mode::Background) _thread = std::thread([this] { Run(); });
}

DiskWriter::~DiskWriter() {
    // A change that is refused here once more is lost with the queue.
    Drain();
    if (!_thread.joinable()) return;
    {
        // Set under the mutex, or the thread could test the flag just before, then sleep through
        // the signal and leave `join` waiting.
        const Lock lock(_mutex);
        _stopping = true;
    }
    _signal.notify_all();
    _thread.join();
}

void DiskWriter::Replace(std::string name, std::string content) {
    Enqueue({Change::Kind::Replace, std::move(name), std::move(content)});
}

void DiskWriter::Rename(std::string name, std::string newName) {
    Enqueue({Change::Kind::Rename, std::move(name), std::move(newName)});
}

void DiskWriter::Append(std::string name, std::string text, std::size_t maxBytes) {
    Lock lock(_mutex);
    _additions.push_back({std::move(name), std::move(text), maxBytes});
    Wake(lock);
}

void DiskWriter::Drain() {
    Lock lock(_mutex);
    // Also has a refused change tried at once, without waiting for the retry delay. Without a
    // thread, all is done when this returns, and the wait below ends immediately.
    Wake(lock);
    _signal.wait(lock, [this] { return !_wanted && !_writing; });
}

void DiskWriter::Clear() {
    Drain();
    Lock lock(_mutex);
    // The thread may have begun a retry since `Drain` returned. The change it is trying is out of
    // the queue and would be put back after the clearing.
    _signal.wait(lock, [this] { return !_writing; });
    _changes.clear();
    _refusal.reset();
    // With the flags down, the next failure is reported as a new one.
    _changesFailing = false;
    _additionsFailing = false;
}

std::vector<std::string> DiskWriter::TakeFailures() {
    const Lock lock(_mutex);
    return std::exchange(_failures, {});
}

std::optional<std::string> DiskWriter::Refusal() {
    const Lock lock(_mutex);
    return _refusal;
}

void DiskWriter::RemoveLeftovers(Disk& disk) {
    for (const std::string& name : disk.List()) {
        // Storage names no file with a leading dot.
        const bool isTemporary = !name.starts_with('.') && name.ends_with(kTemporarySuffix);
        // Inside the loop, so that one file that cannot be removed does not keep the others.
        try {
            if (isTemporary) disk.Remove(name);
        } catch (const DiskError& error) {
            Log::Warning("{}", error.what());
        }
    }
}

void DiskWriter::Enqueue(Change change) {
    Lock lock(_mutex);
    // Only the last change may give way: merging with one further up would overtake those between.
    if (!_changes.empty() && _changes.back().IsSupersededBy(change)) _changes.pop_back();
    _changes.push_back(std::move(change));
    if (_changes.size() > kMaxWaitingChanges) DropOldestSuperseded();
    Wake(lock);
}

/// The one exception to the order, which keeps memory bounded. It shows only to a kill that comes while the
/// backlog is being written; every file still ends with its newest content.
void DiskWriter::DropOldestSuperseded() {
    // With `a`, `b`, `a` waiting, the first `a` goes. When no change is superseded, nothing is
    // dropped and the queue grows past the limit.
    for (auto change = _changes.begin(); change != _changes.end(); ++change) {
        const auto supersedes = [&](const Change& later) { return change->IsSupersededBy(later); };
        if (std::any_of(std::next(change), _changes.end(), supersedes)) {
            _changes.erase(change);
            // The erasure has invalidated the iterator, and one is enough, as each call follows a
            // single addition.
            return;
        }
    }
}

// The caller holds the lock; without a thread, it is released and taken again while the disk
// works.
void DiskWriter::Wake(Lock& lock) {
    _wanted = true;
    if (_thread.joinable()) {
        _signal.notify_all();
    } else {
        WritePending(lock);
    }
}

void DiskWriter::Run() {
    const auto isCalled = [this] { return _wanted || _stopping; };
    Lock lock(_mutex);
    while (true) {
        if (_changes.empty()) {
            _signal.wait(lock, isCalled);
        } else {
            // A change still queued here was refused, so a timeout goes on to `WritePending` even
            // though nobody asked.
            _signal.wait_for(lock, kRetryDelay, isCalled);
        }
        if (_stopping) return;
        WritePending(lock);
        // Wakes those in `Drain` and `Clear`, who wait on the same condition as the thread.
        _signal.notify_all();
    }
}

void DiskWriter::WritePending(Lock& lock) {
    // Cleared before the work, so that a request made meanwhile raises it again and gets a round
    // of its own.
    _wanted = false;
    _writing = true;
    WriteChanges(lock);
    WriteAdditions(lock);
    _writing = false;
}

/// Applies `job` with the lock released, and gives the system's reason when it fails. `failing` tells
/// whether the job of its kind before it failed.
template <class Job>
std::optional<std::string> DiskWriter::Attempt(Lock& lock, const Job& job, bool& failing) {
    std::optional<std::string> failure;
    std::optional<std::string> reason;
    lock.unlock();
    try {
        Apply(job);
    } catch (const DiskError& error) {
        failure = error.what();
        reason = error.reason;
    } catch (const std::exception& error) {
        failure = error.what();
        reason = failure;
    }
    lock.lock();
    // Three refusals in a row give one message; after a success, the next failure gives another.
    if (failure && !failing) _failures.push_back(*failure);
    failing = failure.has_value();
    return reason;
}

void DiskWriter::WriteChanges(Lock& lock) {
    while (!_changes.empty()) {
        Change change = std::move(_changes.front());
        // Taken out while it is written, so that `Enqueue` can neither merge it away nor erase it.
        // On failure it returns to the front, which keeps the order.
        _changes.pop_front();
        _refusal = Attempt(lock, change, _changesFailing);
        if (_refusal) {
            _changes.push_front(std::move(change));
            return;
        }
    }
}

void DiskWriter::WriteAdditions(Lock& lock) {
    // The loop runs over a list of its own, because `Append` may add to `_additions` while the
    // lock is released.
    for (const Addition& addition : std::exchange(_additions, {})) Attempt(lock, addition, _additionsFailing);
}

void DiskWriter::Apply(const Change& change) {
    if (change.kind == Change::Kind::Replace) {
        const std::string temporary = TemporaryName(change.name);
        _disk.Create(temporary, change.argument);
        // Until the rename, the old content stands untouched under the real name. If only the
        // folder sync fails, the whole change can be applied again.
        _disk.Rename(temporary, change.name);
    } else {
        _disk.Rename(change.name, change.argument);
    }
    _disk.SyncFolder();
}

void DiskWriter::Apply(const Addition& addition) {
    // With a limit of 100 and 90 bytes in the file, 10 more still fit, while 11 first move the
    // file to `.old`, replacing the one there. A single text above the limit is still written
    // whole.
    if (_disk.Size(addition.name) + addition.text.size() > addition.maxBytes)
        _disk.Rename(addition.name, addition.name + ".old");
    _disk.Append(addition.name, addition.text);
}

}  // namespace quoits

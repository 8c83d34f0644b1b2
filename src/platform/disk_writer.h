#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/disk.h"

namespace quoits {

/// Carries changes to a disk in the order asked. A change that fails stays first in line and is tried again.
class DiskWriter {
public:
    enum class Mode {
        /// On a thread of its own.
        Background,
        /// Inside the call that asks, so that a test sees the same operations in every run.
        Immediate,
    };

    DiskWriter(Disk& disk, Mode mode);
    /// Drains first.
    ~DiskWriter();
    DiskWriter(const DiskWriter&) = delete;
    DiskWriter& operator=(const DiskWriter&) = delete;

    void Replace(std::string name, std::string content);
    void Rename(std::string name, std::string newName);
    void Append(std::string name, std::string text, std::size_t maxBytes);

    /// Returns when everything asked is written, or has been refused once more.
    void Drain();
    /// Drains, and gives up what the disk still refuses.
    void Clear();

    /// Why writes have failed since the last call. A failure that lasts is told once.
    std::vector<std::string> TakeFailures();
    /// While a change is being refused, the system's reason for it, such as "No space left on device".
    std::optional<std::string> Refusal();

    /// Removes what a kill left of this writer's work on `disk`, and nothing else. For the one process that
    /// has the folder, before it writes there.
    static void RemoveLeftovers(Disk& disk);

private:
    struct Change {
        enum class Kind { Replace, Rename };

        Kind kind;
        std::string name;
        /// The content, or the new name.
        std::string argument;

        bool IsSupersededBy(const Change& later) const;
    };

    struct Addition {
        std::string name;
        std::string text;
        std::size_t maxBytes;
    };

    using Lock = std::unique_lock<std::mutex>;

    void Enqueue(Change change);
    void DropOldestSuperseded();
    void Wake(Lock& lock);
    void Run();
    void WritePending(Lock& lock);
    void WriteChanges(Lock& lock);
    void WriteAdditions(Lock& lock);
    void Apply(const Change& change);
    void Apply(const Addition& addition);
    template <class Job>
    std::optional<std::string> Attempt(Lock& lock, const Job& job, bool& failing);

    Disk& _disk;

    std::mutex _mutex;
    std::condition_variable _signal;
    std::deque<Change> _changes;
    std::vector<Addition> _additions;
    std::vector<std::string> _failures;
    std::optional<std::string> _refusal;
    bool _changesFailing = false;
    bool _additionsFailing = false;
    bool _wanted = false;
    bool _writing = false;
    bool _stopping = false;

    std::thread _thread;
};

}  // namespace quoits

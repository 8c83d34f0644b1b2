#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "platform/disk_storage.h"

namespace quoits {

/// A folder in memory, whose operations can be made to fail. Only the ones that write are counted: replacing
/// a file takes three (create, rename, sync).
class MemoryDisk final : public Disk {
public:
    enum class Fault {
        /// That one operation raises an error.
        FailOnce,
        /// It and every later one raise, as on a full disk.
        FailFromThen,
        /// It is cut short and later ones silently do nothing: the disk stays as a kill would leave it.
        Die,
    };

    /// Strikes the `operation`th operation from now, counted from 1. To try each in turn:
    ///
    ///     for (int operation = 1;; ++operation) {
    ///         ...start afresh...
    ///         disk.Inject(MemoryDisk::Fault::Die, operation);
    ///         ...save, and stop the engine...
    ///         if (!disk.Mend()) break;
    ///         ...start the engine, and check what loads...
    ///     }
    void Inject(Fault fault, int operation = 1);
    /// Ends the fault, and returns whether it had struck.
    bool Mend();
    void SetUnreadable(const std::string& name, bool unreadable = true);

    /// Storage reads a file once in a run, so it does not see one that is put or removed after that.
    void Put(const std::string& name, std::string content);
    void Remove(const std::string& name) override;
    bool Has(const std::string& name) const;
    /// The empty text for a file that is not there.
    std::string Content(const std::string& name) const;

    using Snapshot = std::map<std::string, std::string>;
    Snapshot Files() const;
    void SetFiles(Snapshot files);

    /// How often `name` has been replaced through storage.
    int WriteCount(const std::string& name) const;

    const std::filesystem::path& Folder() const override { return _folder; }
    std::optional<std::string> Read(const std::string& name) override;
    std::size_t Size(const std::string& name) override { return Content(name).size(); }
    void Create(const std::string& name, std::string_view content) override;
    void Append(const std::string& name, std::string_view text) override;
    void Rename(const std::string& from, const std::string& to) override;
    void SyncFolder() override;

private:
    /// Counts an operation and tells whether it takes place; raises the error of one that fails.
    bool Survives();

    std::filesystem::path _folder = "/memory/quoits";
    mutable std::mutex _mutex;
    Snapshot _files;
    std::set<std::string> _unreadable;
    std::map<std::string, int> _writeCounts;
    std::optional<Fault> _fault;
    /// Operations up to and including the one that the fault strikes; negative once that is past.
    int _countdown = 0;
};

/// The real storage on a `MemoryDisk`, without its thread: a write is on the disk when the call returns, and
/// one that failed is tried again by the next write or flush.
class MemoryStorage final : public DiskStorage {
public:
    explicit MemoryStorage(std::shared_ptr<MemoryDisk> disk = std::make_shared<MemoryDisk>())
        : DiskStorage(disk, DiskWriter::Mode::Immediate), _disk(std::move(disk)) {}

    MemoryDisk& Disk() { return *_disk; }

private:
    std::shared_ptr<MemoryDisk> _disk;
};

}  // namespace quoits

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/ports/storage.h"
#include "platform/data_folder.h"
#include "platform/disk.h"
#include "platform/disk_writer.h"

namespace quoits {

/// Storage on a disk. It remembers what each file is meant to hold, and leaves the writing to a `DiskWriter`.
class DiskStorage : public Storage {
public:
    struct Claimed {};

    /// On a real folder, with a writer thread.
    explicit DiskStorage(std::filesystem::path folder);
    /// The same, as the one process that has the folder for as long as this lives: it raises a
    /// `HeldElsewhereError` when another has it. What a kill left of the writer's work is removed first, and
    /// should the folder be removed, it is made, claimed and written whole again.
    DiskStorage(std::filesystem::path folder, Claimed claimed);
    DiskStorage(std::shared_ptr<Disk> disk, DiskWriter::Mode mode);

    const std::filesystem::path& Folder() const override { return _disk->Folder(); }
    StoredFile Read(std::string_view name) override;
    StoredFile::State StateOf(std::string_view name) override;
    void Write(std::string_view name, std::string content) override;
    void SetAside(std::string_view name, std::string_view reason) override;
    void AppendLine(std::string_view name, std::string line, std::size_t maxBytes) override;
    std::optional<std::string> WhyNotSaving() override;

    void Poll() override;
    /// Returns early when the disk refuses a write, which stays queued.
    void Flush() override;
    /// Flushes, and then knows no more than a new process would.
    void Reset() override;

private:
    StoredFile& Known(std::string_view name);
    StoredFile Load(const std::string& name);
    /// A link in a file's place is no file of the game's.
    void SetAsideLink(const std::string& name);
    void ClaimAgainIfGone();

    std::shared_ptr<Disk> _disk;
    /// Let go after the writer has finished.
    std::optional<FolderLock> _claim;
    DiskWriter _writer;
    std::map<std::string, StoredFile, std::less<>> _known;
    std::set<std::string, std::less<>> _journals;
    /// Why each unreadable file could not be read.
    std::map<std::string, std::string, std::less<>> _unreadable;
    /// That reason of the last file to which a change was dropped.
    std::optional<std::string> _droppedChange;
};

}  // namespace quoits

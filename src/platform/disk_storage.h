#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/ports/storage.h"
#include "platform/disk.h"
#include "platform/disk_writer.h"

namespace quoits {

/// Storage on a disk. It remembers what each file is meant to hold, and leaves the writing to a `DiskWriter`.
class DiskStorage : public Storage {
public:
    /// On a real folder, with a writer thread.
    explicit DiskStorage(std::filesystem::path folder);
    DiskStorage(std::shared_ptr<Disk> disk, DiskWriter::Mode mode);

    const std::filesystem::path& Folder() const override { return _disk->Folder(); }
    StoredFile Read(std::string_view name) override;
    StoredFile::State StateOf(std::string_view name) override;
    void Write(std::string_view name, std::string content) override;
    void SetAside(std::string_view name, std::string_view reason) override;
    void AppendLine(std::string_view name, std::string line, std::size_t maxBytes) override;

    void Poll() override;
    /// Returns early when the disk refuses a write, which stays queued.
    void Flush() override;
    /// Flushes, and then knows no more than a new process would.
    void Reset() override;

private:
    StoredFile& Known(std::string_view name);
    StoredFile Load(const std::string& name);

    std::shared_ptr<Disk> _disk;
    DiskWriter _writer;
    std::map<std::string, StoredFile, std::less<>> _known;
    std::set<std::string, std::less<>> _journals;
};

}  // namespace quoits

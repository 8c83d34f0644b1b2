#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"

namespace quoits {

/// What a `Disk` raises: the whole message, and the system's reason alone ("No space left on device").
struct DiskError : Error {
    DiskError(std::string_view action, const std::filesystem::path& path, std::string reason);

    std::string reason;
};

/// The file operations that storage is made of, on the files of one folder. Each raises a `DiskError` that
/// says why it failed. Two threads may call at once, for different files. None reads or writes through a
/// link that stands at a file's place: that is an error.
class Disk {
public:
    Disk() = default;
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;
    virtual ~Disk() = default;

    virtual const std::filesystem::path& Folder() const = 0;

    /// None when there is no such file.
    virtual std::optional<std::string> Read(const std::string& name) = 0;
    /// 0 when there is no such file.
    virtual std::size_t Size(const std::string& name) = 0;
    /// Whether a symbolic link stands at the file's place.
    virtual bool IsLink(const std::string& /*name*/) { return false; }
    /// The names of the plain files that the folder holds (no link, no folder); none when it cannot be
    /// listed.
    virtual std::vector<std::string> List() { return {}; }
    virtual void Remove(const std::string& name) = 0;

    /// Makes the file anew and syncs its content. Cut short, it may leave a part.
    virtual void Create(const std::string& name, std::string_view content) = 0;
    virtual void Append(const std::string& name, std::string_view text) = 0;
    /// Atomic, and replaces `to`. Does nothing when `from` is not there.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Makes the renames so far survive a power cut.
    virtual void SyncFolder() = 0;
};

/// A real folder, which is created when something is first written to it.
class FolderDisk final : public Disk {
public:
    explicit FolderDisk(std::filesystem::path folder) : _folder(std::move(folder)) {}

    const std::filesystem::path& Folder() const override { return _folder; }
    std::optional<std::string> Read(const std::string& name) override;
    std::size_t Size(const std::string& name) override;
    bool IsLink(const std::string& name) override;
    std::vector<std::string> List() override;
    void Remove(const std::string& name) override;
    void Create(const std::string& name, std::string_view content) override;
    void Append(const std::string& name, std::string_view text) override;
    void Rename(const std::string& from, const std::string& to) override;
    void SyncFolder() override;

private:
    std::filesystem::path _folder;
};

}  // namespace quoits

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quoits {

/// The file operations that storage is made of, on the files of one folder. Each raises an error that says
/// why it failed. Two threads may call at once, for different files.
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
    void Create(const std::string& name, std::string_view content) override;
    void Append(const std::string& name, std::string_view text) override;
    void Rename(const std::string& from, const std::string& to) override;
    void SyncFolder() override;

private:
    std::filesystem::path _folder;
};

}  // namespace quoits

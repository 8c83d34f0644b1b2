#include "platform/disk.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/base/error.h"
#include "platform/file_descriptor.h"

namespace quoits {
namespace {

constexpr off_t kMaxFileBytes = off_t{256} << 20U;

DiskError Failure(std::string_view action, const std::filesystem::path& path, int code = errno) {
    return {action, path, std::generic_category().message(code)};
}

/// Without O_NONBLOCK, a pipe in a file's place would hang the caller. A link there fails with ELOOP (the
/// folder itself may well be one).
FileDescriptor Open(const std::filesystem::path& path, int flags) {
    return FileDescriptor(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0666));
}

/// Raises the error of a folder that cannot be made: opening the file would only tell that it is missing.
FileDescriptor OpenForWriting(const std::filesystem::path& path, int flags) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) throw Failure("make", path.parent_path(), error.value());
    return Open(path, flags | O_WRONLY | O_CREAT);
}

/// Says so of a link, where the system would say "Too many levels of symbolic links".
DiskError OpeningFailure(std::string_view action, const std::filesystem::path& path) {
    const int code = errno;
    if (code == ELOOP || code == EEXIST) {
        struct stat status {};
        if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
            return {action, path, "it is a link"};
    }
    return Failure(action, path, code);
}

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file.Get(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

}  // namespace

DiskError::DiskError(std::string_view action, const std::filesystem::path& path, std::string reason)
    : Error("cannot {} {}: {}", action, path.string(), reason), reason(std::move(reason)) {}

std::optional<std::string> FolderDisk::Read(const std::string& name) {
    const std::filesystem::path path = _folder / name;
    const FileDescriptor file = Open(path, O_RDONLY);
    // ENOTDIR: where the folder should be, there is a file.
    if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!file) throw OpeningFailure("read", path);
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) throw Failure("read", path);
    if (!S_ISREG(status.st_mode)) throw DiskError("read", path, "it is not a file");
    if (status.st_size > kMaxFileBytes) throw Failure("read", path, EFBIG);

    // Read in place at the size the file has: a string grown block by block is copied again at each doubling,
    // and a kept raster is megabytes.
    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count = read(file.Get(), content.data() + filled, content.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) throw Failure("read", path);
        if (count > 0) filled += static_cast<std::size_t>(count);
    }
    content.resize(filled);
    // What a file gained since is read too.
    std::array<char, 16384> block{};
    while (const ssize_t count = read(file.Get(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) throw Failure("read", path);
        if (count > 0) content.append(block.data(), static_cast<std::size_t>(count));
    }
    return content;
}

std::size_t FolderDisk::Size(const std::string& name) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_folder / name, error);
    return error ? 0 : size;
}

bool FolderDisk::IsLink(const std::string& name) {
    std::error_code ignored;
    return std::filesystem::is_symlink(_folder / name, ignored);
}

std::vector<std::string> FolderDisk::List() {
    std::vector<std::string> names;
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(_folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (entry->is_regular_file(error) && !entry->is_symlink(error))
            names.push_back(entry->path().filename());
    }
    return names;
}

void FolderDisk::Remove(const std::string& name) {
    const std::filesystem::path path = _folder / name;
    if (unlink(path.c_str()) != 0 && errno != ENOENT) throw Failure("remove", path);
}

void FolderDisk::Create(const std::string& name, std::string_view content) {
    const std::filesystem::path path = _folder / name;
    unlink(path.c_str());
    const FileDescriptor file = OpenForWriting(path, O_EXCL);
    if (!file) throw OpeningFailure("write", path);
    if (WriteAll(file, content) && fsync(file.Get()) == 0) return;
    const int code = errno;
    unlink(path.c_str());
    throw Failure("write", path, code);
}

void FolderDisk::Append(const std::string& name, std::string_view text) {
    const std::filesystem::path path = _folder / name;
    const std::size_t sizeBefore = Size(name);
    const FileDescriptor file = OpenForWriting(path, O_APPEND);
    if (!file) throw OpeningFailure("append to", path);
    if (WriteAll(file, text)) return;
    const int code = errno;
    // Half a line would spoil the next one too.
    std::error_code ignored;
    std::filesystem::resize_file(path, sizeBefore, ignored);
    throw Failure("append to", path, code);
}

void FolderDisk::Rename(const std::string& from, const std::string& to) {
    const std::filesystem::path source = _folder / from;
    const std::filesystem::path target = _folder / to;
    if (std::rename(source.c_str(), target.c_str()) != 0 && errno != ENOENT) throw Failure("replace", target);
}

void FolderDisk::SyncFolder() {
    const FileDescriptor folder(open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // EINVAL: this kind of file system has no such thing as syncing a folder.
    if (!folder || (fsync(folder.Get()) != 0 && errno != EINVAL)) throw Failure("sync", _folder);
}

}  // namespace quoits

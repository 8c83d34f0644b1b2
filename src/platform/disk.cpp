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

Error Failure(std::string_view action, const std::filesystem::path& path, int code = errno) {
    return {"cannot {} {}: {}", action, path.string(), std::generic_category().message(code)};
}

/// Without O_NONBLOCK, a pipe in a file's place would hang the caller.
FileDescriptor Open(const std::filesystem::path& path, int flags) {
    return FileDescriptor(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666));
}

FileDescriptor OpenForWriting(const std::filesystem::path& path, int flags) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    return Open(path, flags | O_WRONLY | O_CREAT);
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

std::optional<std::string> FolderDisk::Read(const std::string& name) {
    const std::filesystem::path path = _folder / name;
    const FileDescriptor file = Open(path, O_RDONLY);
    if (!file && errno == ENOENT) return std::nullopt;
    struct stat status {};
    if (!file || fstat(file.Get(), &status) != 0) throw Failure("read", path);
    if (!S_ISREG(status.st_mode)) throw Error("cannot read {}: it is not a file", path.string());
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

void FolderDisk::Create(const std::string& name, std::string_view content) {
    const std::filesystem::path path = _folder / name;
    unlink(path.c_str());
    const FileDescriptor file = OpenForWriting(path, O_EXCL);
    if (file && WriteAll(file, content) && fsync(file.Get()) == 0) return;
    const int code = errno;
    unlink(path.c_str());
    throw Failure("write", path, code);
}

void FolderDisk::Append(const std::string& name, std::string_view text) {
    const std::filesystem::path path = _folder / name;
    const std::size_t sizeBefore = Size(name);
    const FileDescriptor file = OpenForWriting(path, O_APPEND);
    if (file && WriteAll(file, text)) return;
    const int code = errno;
    // Half a line would spoil the next one too.
    std::error_code ignored;
    if (file) std::filesystem::resize_file(path, sizeBefore, ignored);
    throw Failure("append to", path, code);
}

void FolderDisk::Rename(const std::string& from, const std::string& to) {
    const std::filesystem::path source = _folder / from;
    const std::filesystem::path target = _folder / to;
    if (std::rename(source.c_str(), target.c_str()) != 0 && errno != ENOENT) throw Failure("replace", target);
}

void FolderDisk::SyncFolder() {
    const FileDescriptor folder = Open(_folder, O_RDONLY | O_DIRECTORY);
    // EINVAL: this kind of file system has no such thing as syncing a folder.
    if (!folder || (fsync(folder.Get()) != 0 && errno != EINVAL)) throw Failure("sync", _folder);
}

}  // namespace quoits

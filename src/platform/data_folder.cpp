/*
 * Finds the user's folders for saves and cache, and claims a folder by locking the directory
 * itself. Environment variables come before the home folder, and relative paths are passed over.
 * The claim remembers the folder's identity, so its removal can be noticed later.
 */
#include "platform/data_folder.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "engine/base/error.h"

namespace quoits {
namespace {

/// A relative path would move the saves with the working directory.
bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

std::filesystem::path HomeFolder(const char* variable) {
    if (const char* home = std::getenv("HOME"); IsAbsolute(home)) return home;
    if (const passwd* user = getpwuid(getuid()); user != nullptr && IsAbsolute(user->pw_dir))
        return user->pw_dir;
    throw Error("there is no folder to save in: set {} or HOME", variable);
}

/// The variable's folder, or the one in the home folder.
std::filesystem::path UserFolder(const char* variable, const char* inHome) {
    const char* folder = std::getenv(variable);
    // With the variable at /data this gives /data/quoits; with it unset, empty or relative and
    // HOME at /home/me, saves go to /home/me/.local/share/quoits.
    return (IsAbsolute(folder) ? std::filesystem::path(folder) : HomeFolder(variable) / inHome) / "quoits";
}

FileDescriptor CreateAndOpen(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // O_CLOEXEC: a browser started from the game must not inherit the lock.
    return FileDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path DefaultCacheFolder() {
    return UserFolder("XDG_CACHE_HOME", ".cache");
}

// Relies on the members' order in the class: the path is opened, then locked. LOCK_NB returns at
// once instead of waiting for the holder.
FolderLock::FolderLock(std::filesystem::path folder)
    : _path(std::move(folder)),
      _folder(CreateAndOpen(_path)),
      _heldElsewhere(_folder && flock(_folder.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    struct stat held {};
    if (_folder && fstat(_folder.Get(), &held) == 0) _held = {held.st_dev, held.st_ino};
}

bool FolderLock::IsGone() const {
    struct stat there {};
    if (!_held) return false;
    // The open descriptor keeps the old inode from being reused, so a new folder at the same path
    // counts as gone too.
    return stat(_path.c_str(), &there) != 0 || std::pair(there.st_dev, there.st_ino) != *_held;
}

}  // namespace quoits

#pragma once

#include <filesystem>
#include <optional>
#include <utility>

#include <sys/types.h>

#include "engine/base/error.h"
#include "platform/file_descriptor.h"

namespace quoits {

/// "$XDG_DATA_HOME/quoits", or "~/.local/share/quoits". Raises an error when the user has no home.
std::filesystem::path DefaultDataFolder();
/// "$XDG_CACHE_HOME/quoits", or "~/.cache/quoits": what can be made again, kept to save time.
std::filesystem::path DefaultCacheFolder();

/// Raised where another copy of the program has the data folder.
struct HeldElsewhereError : Error {
    using Error::Error;
};

/// Creates a data folder and claims it for as long as this lives, or the process, however that ends.
class FolderLock {
public:
    explicit FolderLock(std::filesystem::path folder);

    /// Whether another copy of the program has the folder. One that cannot be locked at all counts as free:
    /// the game can still be played, and storage reports what it cannot write.
    bool IsHeldElsewhere() const { return _heldElsewhere; }
    /// Whether the folder that was claimed is no longer at its path: removed, or moved away.
    bool IsGone() const;

private:
    std::filesystem::path _path;
    FileDescriptor _folder;
    bool _heldElsewhere;
    /// The device and the inode of the folder that was claimed, when it could be opened.
    std::optional<std::pair<dev_t, ino_t>> _held;
};

}  // namespace quoits

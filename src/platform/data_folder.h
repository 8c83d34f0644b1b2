#pragma once

#include <filesystem>

#include "platform/file_descriptor.h"

namespace quoits {

/// "$XDG_DATA_HOME/quoits", or "~/.local/share/quoits". Raises an error when the user has no home.
std::filesystem::path DefaultDataFolder();
/// "$XDG_CACHE_HOME/quoits", or "~/.cache/quoits": what can be made again, kept to save time.
std::filesystem::path DefaultCacheFolder();

/// Creates a data folder and claims it for as long as this lives, or the process, however that ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);

    /// Whether another copy of the program has the folder. One that cannot be locked at all counts as free:
    /// the game can still be played, and storage reports what it cannot write.
    bool IsHeldElsewhere() const { return _heldElsewhere; }

private:
    FileDescriptor _folder;
    bool _heldElsewhere;
};

}  // namespace quoits

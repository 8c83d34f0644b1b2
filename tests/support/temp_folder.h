#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quoits {

/// A fresh, empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// Creates the folders on the way to `name`.
    void Write(std::string_view name, std::string_view content) const;
    /// The empty text for a file that is not there.
    std::string Read(std::string_view name) const;

private:
    std::filesystem::path _path;
};

}  // namespace quoits

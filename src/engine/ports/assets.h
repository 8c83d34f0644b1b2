#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/ports.h"

namespace quoits {

/// The read-only files that ship with the program, by paths such as "scenes/Intro.json".
class Assets : public Port {
public:
    virtual bool Exists(std::string_view path) const = 0;
    /// None when there is no such asset.
    virtual std::optional<std::string> TryRead(std::string_view path) const = 0;

    /// Raises an error that names a missing asset.
    std::string Read(std::string_view path) const;
};

/// Assets in folders; a file in an earlier folder shadows the same path in a later one.
class FolderAssets final : public Assets {
public:
    explicit FolderAssets(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

    bool Exists(std::string_view path) const override { return Locate(path).has_value(); }
    std::optional<std::string> TryRead(std::string_view path) const override;

private:
    std::optional<std::filesystem::path> Locate(std::string_view path) const;

    std::vector<std::filesystem::path> _folders;
};

/// An asset that is used as text; a scene names it by its path.
class TextAsset {
public:
    static TextAsset FromText(std::string_view path);
    const std::string& ToText() const { return _path; }

    explicit operator bool() const { return !_path.empty(); }
    /// Reads the file; raises an error when no asset is named.
    std::string Text() const;

private:
    std::string _path;
};

}  // namespace quoits

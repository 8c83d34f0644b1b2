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

    /// These three raise an error that names a missing asset. The file is for what is too large to read
    /// whole.
    virtual std::filesystem::path FileOf(std::string_view path) const = 0;
    std::string Read(std::string_view path) const;
    void Require(std::string_view path) const;
};

/// Assets in folders; a file in an earlier folder shadows the same path in a later one.
class FolderAssets final : public Assets {
public:
    explicit FolderAssets(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

    bool Exists(std::string_view path) const override { return Locate(path).has_value(); }
    std::optional<std::string> TryRead(std::string_view path) const override;
    std::filesystem::path FileOf(std::string_view path) const override;

private:
    std::optional<std::filesystem::path> Locate(std::string_view path) const;

    std::vector<std::filesystem::path> _folders;
};

/// The base of a value that names an asset; a scene gives it as the asset's path.
template <class Handle>
class AssetHandle {
public:
    /// The empty path gives an unset handle; a path with no asset raises an error.
    static Handle FromText(std::string_view path) {
        if (!path.empty()) Use<Assets>().Require(path);
        Handle handle;
        handle._path = path;
        return handle;
    }
    const std::string& ToText() const { return _path; }

    explicit operator bool() const { return !_path.empty(); }
    bool operator==(const AssetHandle&) const = default;

private:
    std::string _path;
};

class TextAsset : public AssetHandle<TextAsset> {
public:
    /// Reads the file; raises an error when no asset is named.
    std::string Text() const;
};

}  // namespace quoits

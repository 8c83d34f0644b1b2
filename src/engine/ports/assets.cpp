/*
 * Finds assets in an ordered list of folders and reads them whole. Reading, testing and naming a
 * file all go through `Locate`, so they agree on which folder wins. A miss travels as an empty
 * optional until a caller that needs the file turns it into an error.
 */
#include "engine/ports/assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/error.h"

namespace quoits {
namespace {

Error MissingAsset(std::string_view path) {
    return {"there is no asset '{}'", path};
}

}  // namespace

std::string Assets::Read(std::string_view path) const {
    std::optional<std::string> content = TryRead(path);
    if (!content) throw MissingAsset(path);
    return std::move(*content);
}

void Assets::Require(std::string_view path) const {
    if (!Exists(path)) throw MissingAsset(path);
}

std::optional<std::filesystem::path> FolderAssets::Locate(std::string_view path) const {
    const std::filesystem::path relative(path);
    // Keeps lookups inside the folders. Only a whole ".." component is refused: "a/../b" fails,
    // while "a..b" may be found.
    if (relative.is_absolute() || std::ranges::find(relative, "..") != relative.end()) return std::nullopt;
    for (const std::filesystem::path& folder : _folders) {
        // With an error code, a folder that cannot be examined counts as a miss and the search
        // goes on, where the other overload would throw.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / relative, ignored)) return folder / relative;
    }
    return std::nullopt;
}

std::optional<std::string> FolderAssets::TryRead(std::string_view path) const {
    const std::optional<std::filesystem::path> file = Locate(path);
    if (!file) return std::nullopt;
    const std::ifstream stream(*file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    // An empty file makes this insertion fail, but only `content` is marked, and the result is
    // still an empty string, not none.
    content << stream.rdbuf();
    return std::move(content).str();
}

std::filesystem::path FolderAssets::FileOf(std::string_view path) const {
    std::optional<std::filesystem::path> file = Locate(path);
    if (!file) throw MissingAsset(path);
    return std::move(*file);
}

std::string TextAsset::Text() const {
    if (!*this) throw UnsetReferenceError("an unset text asset was read");
    return Use<Assets>().Read(ToText());
}

}  // namespace quoits

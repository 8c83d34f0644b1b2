/*
 * Makes a uniquely named folder under the system's temporary directory, writes and reads files in
 * it by relative name, and deletes the whole tree on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/error.h"

namespace quoits {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quoits-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw Error("cannot create {}", pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so this takes the overload that reports through an error code.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view content) const {
    const std::filesystem::path file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

std::string TempFolder::Read(std::string_view name) const {
    std::ostringstream content;
    content << std::ifstream(_path / name, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace quoits

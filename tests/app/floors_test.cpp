#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/source_lines.h"

namespace quoits {
namespace {

using testing::IsEmpty;

/// The floors that src/CMakeLists.txt makes, by folder, and what each of them links, itself included. The
/// platform stands beside them.
struct Floors {
    std::map<std::string, std::string> ofFolder;
    std::map<std::string, std::set<std::string>> reach;
};

const Floors& TheFloors() {
    static const Floors floors = [] {
        Floors read;
        std::ifstream list("src/CMakeLists.txt");
        const std::string call = "quoits_floor(";
        for (std::string line; std::getline(list, line);) {
            if (!line.starts_with(call)) continue;
            std::istringstream words(line.substr(call.size(), line.find(')') - call.size()));
            std::string floor;
            words >> floor;
            std::set<std::string>& reach = read.reach[floor];
            reach.insert(floor);
            std::string part;
            for (std::string word; words >> word;) {
                if (word == "FOLDERS" || word == "BELOW") {
                    part = word;
                } else if (part == "FOLDERS") {
                    read.ofFolder[word] = floor;
                } else {
                    const std::set<std::string>& below = read.reach.at(word);
                    reach.insert(below.begin(), below.end());
                }
            }
        }
        read.ofFolder.erase("platform");
        return read;
    }();
    return floors;
}

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.find('/'));
}

bool IsOfAFloor(const std::string& path) {
    return TheFloors().ofFolder.contains(FolderOf(path));
}

/// One `#include` line under src/. Both paths are from there.
struct Include {
    std::string file;
    std::string header;
    bool ofLibrary = false;

    bool PointsUp() const {
        if (ofLibrary || !IsOfAFloor(file) || !IsOfAFloor(header)) return false;
        const Floors& floors = TheFloors();
        return !floors.reach.at(floors.ofFolder.at(FolderOf(file)))
                    .contains(floors.ofFolder.at(FolderOf(header)));
    }
};

std::string Arrow(const std::string& file, const std::string& header) {
    return file + " -> " + header;
}

std::vector<Include> ReadIncludes() {
    std::vector<Include> includes;
    for (const auto& [file, line, above] : SourceLinesStartingWith("#include")) {
        const std::size_t start = line.find_first_of("\"<") + 1;
        includes.push_back({.file = file,
                            .header = line.substr(start, line.find_first_of("\">", start) - start),
                            .ofLibrary = line.at(start - 1) == '<'});
    }
    return includes;
}

std::set<std::string> IncludesWhere(bool (*matches)(const Include&)) {
    std::set<std::string> arrows;
    for (const Include& include : ReadIncludes()) {
        if (matches(include)) arrows.insert(Arrow(include.file, include.header));
    }
    return arrows;
}

/// A row of the table names a source file and then its headers, all in backticks.
std::set<std::string> ListedUpwardCalls() {
    std::ifstream document("docs/ARCHITECTURE.md");
    std::string line;
    while (std::getline(document, line) && line != "## Upward calls") continue;

    std::set<std::string> arrows;
    while (std::getline(document, line) && !line.starts_with("## ")) {
        if (!line.starts_with("| `")) continue;
        std::istringstream row(line);
        std::string file;
        for (std::string word; std::getline(row, word, '`');) {
            if (word.ends_with(".cpp")) file = word;
            if (word.ends_with(".h")) arrows.insert(Arrow(file, word));
        }
    }
    return arrows;
}

std::set<std::string> Without(std::set<std::string> arrows, const std::set<std::string>& others) {
    std::erase_if(arrows, [&others](const std::string& arrow) { return others.contains(arrow); });
    return arrows;
}

TEST(FloorsTest, EachFolderOfTheSourcesIsOnAFloorOfTheBuild) {
    std::set<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator("src")) {
        if (entry.is_directory() && entry.path().filename() != "platform")
            folders.insert(entry.path().filename());
    }
    std::set<std::string> onFloors;
    for (const auto& [folder, floor] : TheFloors().ofFolder) onFloors.insert(folder);
    EXPECT_EQ(onFloors, folders);
    EXPECT_THAT(TheFloors().reach.at("app"), testing::Contains("engine"));
}

TEST(FloorsTest, EveryFileAndIncludeNamesAKnownFloor) {
    EXPECT_THAT(IncludesWhere([](const Include& include) {
                    const auto isKnown = [](const std::string& path) {
                        return (IsOfAFloor(path) || FolderOf(path) == "platform") &&
                               path.find("..") == std::string::npos;
                    };
                    return !isKnown(include.file) || isKnown(include.header) == include.ofLibrary;
                }),
                IsEmpty());
}

TEST(FloorsTest, NoHeaderIncludesAHigherFloor) {
    EXPECT_THAT(IncludesWhere([](const Include& include) {
                    return include.file.ends_with(".h") && include.PointsUp();
                }),
                IsEmpty());
}

TEST(FloorsTest, EngineAndPlatformKnowNothingOfTheGame) {
    EXPECT_THAT(IncludesWhere([](const Include& include) {
                    const std::string from = FolderOf(include.file);
                    const std::string to = FolderOf(include.header);
                    return (from == "engine" || from == "platform") && !include.ofLibrary && to != "engine" &&
                           to != from;
                }),
                IsEmpty());
}

TEST(FloorsTest, OnlyThePlatformSeesSdlOrCurlAndOnlyMainSeesThePlatform) {
    EXPECT_THAT(IncludesWhere([](const Include& include) {
                    if (FolderOf(include.file) == "platform") return false;
                    if (FolderOf(include.header) == "platform") return include.file != "app/main.cpp";
                    return include.header.starts_with("SDL") || include.header.starts_with("curl");
                }),
                IsEmpty());
}

TEST(FloorsTest, ArchitectureListsExactlyTheUpwardCalls) {
    const std::set<std::string> made =
        IncludesWhere([](const Include& include) { return include.PointsUp(); });
    const std::set<std::string> listed = ListedUpwardCalls();

    EXPECT_THAT(Without(made, listed), IsEmpty()) << "made, but not listed in docs/ARCHITECTURE.md";
    EXPECT_THAT(Without(listed, made), IsEmpty()) << "listed in docs/ARCHITECTURE.md, but no longer made";
}

}  // namespace
}  // namespace quoits

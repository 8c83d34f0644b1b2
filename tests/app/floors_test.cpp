#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <boost/core/demangle.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>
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

/// The headers of a higher floor that each source of the table of upward calls may include. A row of the
/// table names a source file and then its headers, all in backticks.
std::map<std::string, std::set<std::string>> UpwardCallRows() {
    std::ifstream document("docs/ARCHITECTURE.md");
    std::string line;
    while (std::getline(document, line) && line != "## Upward calls") continue;

    std::map<std::string, std::set<std::string>> rows;
    while (std::getline(document, line) && !line.starts_with("## ")) {
        if (!line.starts_with("| `")) continue;
        std::istringstream row(line);
        std::string file;
        for (std::string word; std::getline(row, word, '`');) {
            if (word.ends_with(".cpp")) file = word;
            if (word.ends_with(".h")) rows[file].insert(word);
        }
    }
    return rows;
}

std::set<std::string> ListedUpwardCalls() {
    std::set<std::string> arrows;
    for (const auto& [file, headers] : UpwardCallRows()) {
        for (const std::string& header : headers) arrows.insert(Arrow(file, header));
    }
    return arrows;
}

std::set<std::string> Without(std::set<std::string> arrows, const std::set<std::string>& others) {
    std::erase_if(arrows, [&others](const std::string& arrow) { return others.contains(arrow); });
    return arrows;
}

/// A symbol of an object file, in a line of `nm -A -P`: "object: name type [value size]".
struct Symbol {
    std::string_view object;
    std::string_view name;
    char type = 0;

    bool IsUndefined() const { return type == 'U' || type == 'w' || type == 'v'; }

    /// Strong, weak or unique, but not local to its object.
    bool IsDefined() const { return !IsUndefined() && (std::isupper(type) != 0 || type == 'u'); }
};

/// What `nm -A -P` lists of the object files of each floor, the platform's included, which the build lists in
/// FLOORS_FOLDER/<floor>/objects.
std::map<std::string, std::string> SymbolListings() {
    std::map<std::string, std::string> listings;
    for (const auto& [floor, reach] : TheFloors().reach) {
        const std::string command = fmt::format("nm -A -P @'{}/{}/objects'", FLOORS_FOLDER, floor);
        FILE* const output = popen(command.c_str(), "r");
        if (output == nullptr) throw std::runtime_error("cannot run " + command);
        std::string& listing = listings[floor];
        char buffer[1 << 16];
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, output)) > 0;)
            listing.append(buffer, read);
        if (pclose(output) != 0) throw std::runtime_error(command + " failed");
    }
    return listings;
}

/// The symbols of a listing, which they point into.
std::vector<Symbol> SymbolsIn(std::string_view listing) {
    std::vector<Symbol> symbols;
    while (!listing.empty()) {
        const std::string_view line = listing.substr(0, listing.find('\n'));
        listing.remove_prefix(std::min(line.size() + 1, listing.size()));
        const std::size_t colon = line.rfind(": ");
        if (colon == std::string_view::npos) continue;
        const std::string_view rest = line.substr(colon + 2);
        const std::size_t space = rest.find(' ');
        symbols.push_back(
            {.object = line.substr(0, colon), .name = rest.substr(0, space), .type = rest.at(space + 1)});
    }
    return symbols;
}

/// The source, from src/, of an object file such as .../quoits_core.dir/./core/kernel.cpp.o.
std::string SourceOf(std::string_view object) {
    const std::string normal = std::filesystem::path(object).lexically_normal();
    const std::size_t start = normal.rfind(".dir/") + 5;
    return normal.substr(start, normal.size() - start - 2);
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

/// Every floor's objects end in one program, so the linker would take a call up that a source makes by
/// declaring the higher function itself, with no include. So an object file may use only what its own floor
/// and those below define, what the floors of its row of upward calls define, and what no floor defines: the
/// system's libraries. An inline function, a template or a class's table is defined weakly by every object
/// that needs its code, and the copy of a floor within reach is as good as any other.
TEST(FloorsTest, EachFloorUsesOnlyTheSymbolsOfTheFloorsItMayReach) {
    const Floors& floors = TheFloors();
    const std::map<std::string, std::string> listings = SymbolListings();
    std::map<std::string, std::vector<Symbol>> symbols;
    std::unordered_map<std::string_view, std::vector<std::string>> definers;
    for (const auto& [floor, listing] : listings) {
        symbols[floor] = SymbolsIn(listing);
        ASSERT_THAT(symbols[floor], testing::Not(IsEmpty())) << floor;
        for (const Symbol& symbol : symbols[floor]) {
            std::vector<std::string>& ofName = definers[symbol.name];
            if (symbol.IsDefined() && (ofName.empty() || ofName.back() != floor)) ofName.push_back(floor);
        }
    }
    std::map<std::string, std::set<std::string>> granted;
    for (const auto& [file, headers] : UpwardCallRows()) {
        for (const std::string& header : headers) {
            const std::set<std::string>& reach = floors.reach.at(floors.ofFolder.at(FolderOf(header)));
            granted[file].insert(reach.begin(), reach.end());
        }
    }

    std::set<std::string> reachingUp;
    for (const auto& [floor, ofFloor] : symbols) {
        const std::set<std::string>& reach = floors.reach.at(floor);
        for (const Symbol& symbol : ofFloor) {
            if (!symbol.IsUndefined()) continue;
            const std::vector<std::string>& ofName = definers.at(symbol.name);
            const auto within = [&ofName](const std::set<std::string>& allowed) {
                return std::ranges::any_of(
                    ofName, [&allowed](const std::string& definer) { return allowed.contains(definer); });
            };
            if (ofName.empty() || within(reach) || within(granted[SourceOf(symbol.object)])) continue;
            reachingUp.insert(fmt::format(
                "{}: {} uses {}, of {}", floor,
                std::filesystem::path(symbol.object)
                    .lexically_normal()
                    .lexically_relative(std::filesystem::path(FLOORS_FOLDER).parent_path())
                    .string(),
                boost::core::demangle(std::string(symbol.name).c_str()), fmt::join(ofName, " and ")));
        }
    }
    EXPECT_THAT(reachingUp, IsEmpty())
        << "a floor that calls a higher one, or the platform, outside docs/ARCHITECTURE.md's upward calls";
}

}  // namespace
}  // namespace quoits

// Writes the level list, and prints what each level is like:
//
//     build/make_levels assets/levels.json

#include <fstream>
#include <set>

#include <fmt/core.h>

#include "engine/base/error.h"
#include "puzzle/canonical_form.h"
#include "puzzle/level_list.h"
#include "puzzle/level_maker.h"
#include "puzzle/progression.h"
#include "puzzle/random_player.h"
#include "puzzle/solver.h"

namespace quoits::puzzle {
namespace {

void PrintLevel(int index, const Board& level) {
    constexpr int kGames = 1000;
    // Seeded with the index, so the figure for a level does not depend on the levels printed
    // before it.
    RandomGenerator random(index);
    // For a level that cannot be won, `value` throws, and the run ends in the handler in `main`.
    fmt::print("{:5} {:7} {:6} {:12} {:10.1f}%\n", index, level.ColourCount(), level.TowerCount(),
               Solve(level).value().size(), RandomWinPercent(level, kGames, random));
}

std::vector<Board> MakeLevels() {
    fmt::print("index colours towers fewest-moves random-wins\n");
    std::vector<Board> levels;
    std::set<Board> forms;
    for (int index = 0; index < kLevelCount; ++index) {
        // The reference holds only until the next `emplace_back`, which may move the boards.
        const Board& level = levels.emplace_back(MakeLevel(index));
        if (!forms.insert(CanonicalForm(level)).second) throw Error("level index {} is a repeat", index);
        PrintLevel(index, level);
    }
    return levels;
}

void WriteFile(const char* path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Closing writes out what is still buffered, so a failure there is seen only if the check
    // comes after it.
    file.close();
    if (!file) throw Error("cannot write {}", path);
}

}  // namespace
}  // namespace quoits::puzzle

int main(int argc, char** argv) {
    using namespace quoits::puzzle;
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr, "usage: make_levels FILE\n");
        return 2;
    }
    try {
        // The list is complete before the file is opened, so a failure while making levels leaves
        // an existing file as it was.
        WriteFile(argv[1], FormatLevelList(MakeLevels()));
    } catch (const std::exception& error) {
        fmt::print(stderr, "make_levels: {}\n", error.what());
        return 1;
    }
}

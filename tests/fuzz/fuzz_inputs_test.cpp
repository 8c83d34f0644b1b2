#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "fuzz/fuzz_targets.h"

namespace quoits {
namespace {

std::string ContentOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

/// The inputs kept in that folder of the target's, in the order of their names.
std::vector<std::filesystem::path> KeptInputs(const FuzzTarget& target, std::string_view kind) {
    const std::filesystem::path folder = std::filesystem::path("tests/fuzz") / target.name / kind;
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

class FuzzInputsTest : public testing::TestWithParam<FuzzTarget> {};

}  // namespace

void PrintTo(const FuzzTarget& target, std::ostream* stream) {
    *stream << target.name;
}

namespace {

// The seeds that each fuzz target starts from, and every input with which fuzzing has found a fault, fed to
// the target as its fuzz program does. Under the sanitizers they catch what the fuzz programs caught.
TEST_P(FuzzInputsTest, KeptInputsAreReadSoundly) {
    const FuzzTarget& target = GetParam();
    EXPECT_FALSE(KeptInputs(target, "seeds").empty()) << "every target has seeds";
    FuzzedGame game;
    target.prepare(game);
    for (const std::string_view kind : {"seeds", "found"}) {
        for (const std::filesystem::path& file : KeptInputs(target, kind)) {
            try {
                target.feed(game, ContentOf(file));
            } catch (const std::exception& error) {
                ADD_FAILURE() << file.string() << ": " << error.what();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTarget, FuzzInputsTest,
                         testing::ValuesIn(FuzzTargets().begin(), FuzzTargets().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quoits

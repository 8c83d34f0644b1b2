// The libFuzzer program of one target: fuzz_NAME fuzzes the target NAME.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_targets.h"

namespace {

// Made once and never destroyed: libFuzzer leaves by exit(), in the middle of things.
quoits::FuzzedGame* game = nullptr;
const quoits::FuzzTarget* target = nullptr;

[[noreturn]] void Fail(const char* what, const char* message) {
    std::fprintf(stderr, "==%s: %s\n", what, message);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
    try {
        // The program's own name says which target it is, so that one source serves them all.
        const std::string program = std::filesystem::path((*argv)[0]).filename().string();
        constexpr std::string_view kPrefix = "fuzz_";
        if (!program.starts_with(kPrefix)) Fail("the program is misnamed", program.c_str());
        target = &quoits::FuzzTargetNamed(std::string_view(program).substr(kPrefix.size()));
        game = new quoits::FuzzedGame;
        target->prepare(*game);
    } catch (const std::exception& error) {
        Fail("the game could not be readied", error.what());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        target->feed(*game, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const quoits::BrokenCheck& broken) {
        Fail("broken check", broken.what());
    } catch (const std::exception& error) {
        Fail("an error got out of the loader", error.what());
    }
    return 0;
}

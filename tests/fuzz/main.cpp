// The libFuzzer program of one target, whose name QUOITS_FUZZ_TARGET gives.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    try {
        target = &quoits::FuzzTargetNamed(QUOITS_FUZZ_TARGET);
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

#include <algorithm>
#include <array>
#include <cstdlib>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "benchmark/metered_game.h"
#include "platform/sound_mix.h"
#include "platform/wave_stream.h"

namespace quoits {
namespace {

/// A kind of frame on the full board.
struct Scene {
    const char* name;
    int frames;
    /// Runs once, and `beforeFrame` before each frame that is measured.
    void (*arrange)(MeteredGame&);
    void (*beforeFrame)(MeteredGame&);
};

void Nothing(MeteredGame& /*game*/) {}

void PrepareMove(MeteredGame& game) {
    game.PrepareMove();
}

void Move(MeteredGame& game) {
    game.PrepareMove();
    game.Frame();
}

void KeepRingsFlying(MeteredGame& game) {
    if (!MeteredGame::AreRingsMoving()) Move(game);
}

void Make499Moves(MeteredGame& game) {
    for (int move = 1; move < 500; ++move) Move(game);
}

constexpr std::array kScenes{
    Scene{"Resting", 5000, Nothing, Nothing},
    Scene{"RingsFlying", 5000, Move, KeepRingsFlying},
    Scene{"EarlyMoveWithSave", 10, Move, PrepareMove},
    Scene{"500thMoveWithSave", 10, Make499Moves, PrepareMove},
};

void MeasureFrames(benchmark::State& state, const Scene& scene) {
    MeteredGame game;
    scene.arrange(game);
    FrameCost worst;
    std::int64_t allocations = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        scene.beforeFrame(game);
        const FrameCost cost = game.Frame();
        state.SetIterationTime(cost.seconds);
        worst.seconds = std::max(worst.seconds, cost.seconds);
        worst.drawCalls = std::max(worst.drawCalls, cost.drawCalls);
        allocations += cost.allocations;
    }
    state.counters["worst_ms"] = worst.seconds * 1000;
    state.counters["most_draw_calls"] = worst.drawCalls;
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

double HeapBytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// What the heap holds as one player goes through the whole list.
void ThousandLevels(benchmark::State& state) {
    constexpr int kLevels = 1000;
    constexpr int kLevelsPerReading = 200;
    for ([[maybe_unused]] const auto iteration : state) {
        MeteredGame game(MeteredGame::Start::NewPlayer);
        for (int level = 1; level <= kLevels; ++level) {
            game.PlayLevel();
            if (level % kLevelsPerReading == 0)
                state.counters[fmt::format("heap_at_{:04}", level)] = HeapBytes();
        }
    }
}

/// What the sound thread does for each buffer while the music plays alone: the music read from its file,
/// at the game's volume for it, and mixed. The sleep and wake of the sound device around it are not ours.
void MusicBuffer(benchmark::State& state) {
    constexpr float kMusicVolume = 0.35F;
    WaveStream music(SDL_RWFromFile(MUSIC_FILE, "rb"));
    SoundMix mix;
    mix.SetMusicVolume(kMusicVolume);
    std::array<Sample, 2048> heard{};
    std::array<Sample, heard.size()> out{};
    for ([[maybe_unused]] const auto iteration : state) {
        music.Loop(heard);
        mix.Mix(out, heard);
        benchmark::DoNotOptimize(out.data());
    }
}

void RegisterBenchmarks() {
    for (const Scene& scene : kScenes) {
        benchmark::RegisterBenchmark(scene.name, MeasureFrames, scene)
            ->Iterations(scene.frames)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("MusicBuffer", MusicBuffer)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ThousandLevels", ThousandLevels)->Iterations(1)->Unit(benchmark::kSecond);
}

}  // namespace
}  // namespace quoits

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    quoits::RegisterBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
}

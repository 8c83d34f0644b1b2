#include "puzzle/progression.h"

namespace quoits::puzzle {
namespace {

using enum Shape;

/// The first hour, a level at a time. The board grows by a colour every few levels, a new size is gentle
/// the first time, and each climb ends in an easier level.
constexpr auto kOpening = std::to_array<Recipe>({
    // clang-format off
    {3, Paired, 100}, {3, Classic, 100}, {4, Ragged, 100}, {4, Classic, 97},
    {5, Paired, 97}, {5, Classic, 90}, {4, Ragged, 95},
    {5, Tight, 45},  // Index 9, cramped on purpose: its free spare tower is a relief.
    {5, Ragged, 95}, {6, Paired, 90}, {6, Classic, 75}, {4, Tight, 65}, {6, Ragged, 60},
    {7, Paired, 90}, {7, Classic, 65}, {5, Classic, 85}, {7, Ragged, 55}, {7, Classic, 40},
    {8, Paired, 80}, {8, Classic, 55}, {5, Tight, 45}, {6, Ragged, 80}, {8, Classic, 35},
    {9, Paired, 70}, {7, Ragged, 50}, {9, Classic, 40}, {6, Tight, 40}, {9, Ragged, 30},
    {6, Classic, 75}, {10, Paired, 55}, {8, Ragged, 45}, {10, Classic, 30}, {9, Classic, 20},
    {7, Paired, 70}, {9, Ragged, 35}, {11, Paired, 45}, {6, Tight, 30}, {11, Classic, 20},
    // clang-format on
});
constexpr int kFirstWaveLevel = kFirstDealtLevel + static_cast<int>(kOpening.size());
/// From here on the levels are also the pool for endless play.
constexpr int kFirstExpertLevel = 200;

/// One step of the sawtooth that repeats after the opening, as it is at three points of the list. The
/// levels between them are blended.
struct WaveStep {
    Shape shape = Classic;
    struct Point {
        int colourCount = 0;
        double winPercent = 0;
    } first, expert, last;
};

/// Three teeth of different lengths, each from a breather up to a peak.
constexpr auto kWave = std::to_array<WaveStep>({
    // clang-format off
    {Paired,  {7, 70},  {9, 9},    {9, 9}},
    {Classic, {8, 45},  {9, 7},    {10, 5}},
    {Ragged,  {9, 35},  {10, 5},   {11, 3}},
    {Classic, {10, 20}, {11, 3},   {11, 1.5}},

    {Ragged,  {7, 60},  {8, 9},    {8, 8}},
    {Paired,  {10, 45}, {11, 8},   {11, 5}},
    {Tight,   {5, 40},  {7, 7},    {8, 4}},
    {Classic, {9, 28},  {10, 5},   {11, 3}},
    {Ragged,  {11, 18}, {11, 3},   {11, 1.5}},

    {Classic, {7, 65},  {8, 9},    {8, 9}},
    {Tight,   {6, 35},  {6, 8},    {7, 6}},
    {Ragged,  {8, 32},  {9, 6},    {10, 4}},
    {Classic, {11, 15}, {11, 2.5}, {11, 1.5}},
    // clang-format on
});

Recipe Blend(Shape shape, WaveStep::Point from, WaveStep::Point to, int step, int steps) {
    const int colours = (from.colourCount * (steps - step) + to.colourCount * step + steps / 2) / steps;
    return {colours, shape, (from.winPercent * (steps - step) + to.winPercent * step) / steps};
}

}  // namespace

Recipe RecipeOf(int index) {
    if (index >= kLevelCount) throw IndexError(index, kLevelCount);
    if (index < kFirstWaveLevel) return At(kOpening, index - kFirstDealtLevel);
    const auto& [shape, first, expert, last] = kWave[(index - kFirstWaveLevel) % kWave.size()];
    if (index < kFirstExpertLevel) {
        return Blend(shape, first, expert, index - kFirstWaveLevel, kFirstExpertLevel - kFirstWaveLevel);
    }
    return Blend(shape, expert, last, index - kFirstExpertLevel, kLevelCount - kFirstExpertLevel);
}

}  // namespace quoits::puzzle

/*
 * Draws weighted positions, shuffled indices, odds and random vectors. Weighted picks add up the
 * weights, draw a number below the total and let PositionOf turn it into an index, with -1 meaning
 * no pick. Shuffles use the separate generator `rng`, while the other draws go through
 * RandomRange, so the number and order of draws decide what a repeated run produces.
 */
#include "foundation/random_picks.h"

#include <cstdint>
#include <numeric>

namespace quoits {
namespace {

constexpr int kRoundingSteps = 1000;
constexpr int kRateSteps = 10000;

/// The first position at which the running sum of the weights exceeds `drawn`, or -1.
template <class Weight, class Sum>
int PositionOf(Sum drawn, std::span<const Weight> weights) {
    // A weight of 0 leaves the sum unchanged and so is never picked. With weights 2, 0, 3 the
    // draws 0 and 1 give position 0, and 2 to 4 give position 2.
    Sum sum = 0;
    for (int i = 0; i < SizeOf(weights); ++i) {
        sum += weights[i];
        if (drawn < sum) return i;
    }
    return -1;
}

// Fewer weights than elements are accepted, but more could yield a position past the end of the
// list.
void RequireElementForEachWeight(int count, int weightCount) {
    if (weightCount > count) throw ArgumentError("{} weights for {} elements", weightCount, count);
}

float RandomSign() {
    return RandomRange(0, 2) == 0 ? -1.0F : 1.0F;
}

}  // namespace

std::vector<int> detail::ShuffledIndices(int count) {
    if (count < 0) throw ArgumentOutOfRangeError("count");
    std::vector<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    VarnExtensions::Shuffle(indices);
    return indices;
}

int detail::DrawByWeight(std::span<const int> weights) {
    // Summed in 64 bits so that large weights cannot overflow before the range check below. An
    // empty span totals 0 and gives -1.
    const std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    if (total <= 0) return -1;
    if (!std::in_range<int>(total)) throw ArgumentError("the weights add up to {}, which is too much", total);
    return PositionOf(std::int64_t{RandomRange(0, static_cast<int>(total))}, weights);
}

int detail::PickByWeight(int count, std::span<const int> weights) {
    if (count == 1) return 0;
    RequireElementForEachWeight(count, SizeOf(weights));
    const int position = DrawByWeight(weights);
    if (position < 0) Log::Error("Error:GetByWeight");
    return position;
}

int detail::PickByWeight(int count, std::span<const float> weights) {
    if (count == 1) return 0;
    RequireElementForEachWeight(count, SizeOf(weights));
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0F);
    const int position = PositionOf(RandomRange(0.0F, total), weights);
    if (position < 0) Log::Error("Error");
    // A total of 0, or a draw that reaches the total, finds no position; the pick then falls back
    // to the first element.
    return std::max(position, 0);
}

std::vector<int> MyArrayExtensions::TakeRandomIndex(int count, int take, std::span<const int> excepts) {
    std::vector<int> indices = detail::ShuffledIndices(count);
    // Exclusions go before the cut, so they do not use up `take`. From 4, 1, 0, 3, 2 with 1
    // excepted, a take of 3 gives 4, 0, 3.
    for (const int except : excepts) std::erase(indices, except);
    indices.resize(std::clamp(take, 0, SizeOf(indices)));
    return indices;
}

std::vector<int> VarnExtensions::ShuffledIndexList(int listCount) {
    *rng = ShuffleGenerator();
    return detail::ShuffledIndices(listCount);
}

int VarnExtensions::RandomToInt(float n) {
    // Floor keeps the fraction positive for negative numbers: -1.25 has floor -2 and fraction
    // 0.75, so it becomes -2 or -1.
    const float fraction = n - std::floor(n);
    const bool up =
        fraction > 0 && fraction * kRoundingSteps >= static_cast<float>(RandomRange(0, kRoundingSteps));
    return FloorToInt(n) + (up ? 1 : 0);
}

bool VarnExtensions::GetByRate(float rate) {
    // A draw of 0 passes the comparison even for a rate of 0, so the first test is what makes such
    // rates fail. It also skips the draw.
    return rate > 0 && RandomRange(0, kRateSteps) <= TruncateToInt(std::min(rate, 1.0F) * kRateSteps);
}

Vec2 VarnExtensions::GetRandomRangeVector2(float range) {
    // Braces, unlike parentheses, draw from left to right.
    return Vec2{RandomRange(-range, range), RandomRange(-range, range)};
}

// The signs are drawn before the sizes. With 1 and 3, each coordinate falls in 1 to 3 or in -3 to
// -1.
Vec2 VarnExtensions::GetRandomRangeVector2(float range1, float range2) {
    const Vec2 signs{RandomSign(), RandomSign()};
    return signs * Vec2{RandomRange(range1, range2), RandomRange(range1, range2)};
}

}  // namespace quoits

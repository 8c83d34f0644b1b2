#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/static.h"
#include "engine/math/math.h"
#include "engine/ports/random.h"

namespace quoits {

/// A generator of its own for shuffles. Its seed is drawn from the run's random source, so no two are
/// alike and a run still repeats.
struct ShuffleGenerator : RandomGenerator {
    ShuffleGenerator() : RandomGenerator(Use<RandomSource>().Next()) {}
};

namespace detail {

/// The indices below `count`, shuffled by `VarnExtensions::rng` as it stands.
std::vector<int> ShuffledIndices(int count);

/// A position drawn by weight; -1 when the weights do not add up to more than 0.
int DrawByWeight(std::span<const int> weights);

/// The position that `TakeByWeight` picks in a list of `count` elements.
int PickByWeight(int count, std::span<const int> weights);
int PickByWeight(int count, std::span<const float> weights);

template <class List, class WeightOf>
std::vector<int> WeightsOf(const List& list, WeightOf weightOf) {
    std::vector<int> weights;
    std::ranges::transform(list, std::back_inserter(weights), weightOf);
    return weights;
}

template <class T>
T TakeOutAt(std::vector<T>& list, int index) {
    T taken = std::move(At(list, index));
    list.erase(list.begin() + index);
    return taken;
}

}  // namespace detail

namespace MyArrayExtensions {

/// Raises when the sequence is empty.
template <class Sequence>
std::ranges::range_value_t<Sequence> TakeRandom(const Sequence& list) {
    const auto count = static_cast<int>(std::ranges::distance(list));
    if (count == 0) throw IndexError(0, 0);
    return *std::next(std::begin(list), RandomRange(0, count));
}

/// Removes a random element and returns it. Raises when the list is empty.
template <class T>
T TakeOutOne(std::vector<T>& list) {
    return detail::TakeOutAt(list, RandomRange(0, SizeOf(list)));
}

/// Up to `take` different indices below `count`, in random order and none of them in `excepts`.
std::vector<int> TakeRandomIndex(int count, int take, std::span<const int> excepts = {});

template <std::ranges::range Sequence>
std::vector<int> TakeRandomIndex(const Sequence& list, int take, std::span<const int> excepts = {}) {
    return TakeRandomIndex(static_cast<int>(std::ranges::distance(list)), take, excepts);
}

}  // namespace MyArrayExtensions

namespace VarnExtensions {

/// The generator behind every shuffle. All other picks draw from the run's random source.
inline Static<ShuffleGenerator> rng;

template <class List>
void Shuffle(List& list) {
    for (int n = SizeOf(list); n > 1; --n) {
        std::iter_swap(std::begin(list) + rng->Range(0, n), std::begin(list) + (n - 1));
    }
}

/// The indices below `listCount` in random order. It replaces `rng` first.
std::vector<int> ShuffledIndexList(int listCount);

template <std::ranges::sized_range List>
std::vector<int> ShuffledIndexList(const List& list) {
    return ShuffledIndexList(SizeOf(list));
}

using MyArrayExtensions::TakeRandom;

/// `amount` elements from different places, in random order. Raises when the list has fewer.
template <class T>
std::vector<T> TakeRandom(std::vector<T> list, int amount) {
    if (amount > SizeOf(list)) Log::Error("Out of Array");
    std::vector<T> taken;
    while (SizeOf(taken) < amount) taken.push_back(MyArrayExtensions::TakeOutOne(list));
    return taken;
}

/// An element drawn with odds in proportion to its weight. A lone element is returned whatever it weighs,
/// and one beyond the last weight never is. Raises when there are more weights than elements, or when they
/// do not add up to more than 0.
template <class List>
std::ranges::range_value_t<List> TakeByWeight(const List& arrs, std::span<const int> weights) {
    return At(arrs, detail::PickByWeight(SizeOf(arrs), weights));
}

/// The same, except that weights which give no pick are logged and the first element is returned.
template <class List>
std::ranges::range_value_t<List> TakeByWeight(const List& arrs, std::span<const float> weights) {
    return At(arrs, detail::PickByWeight(SizeOf(arrs), weights));
}

/// A product drawn with its `parameter` as its weight; `index` receives its position.
template <class Weighted>
Weighted TakeByWeight(const std::vector<Weighted>& arrs, int& index) {
    index = detail::PickByWeight(SizeOf(arrs), detail::WeightsOf(arrs, &Weighted::parameter));
    return At(arrs, index);
}

template <class Weighted>
Weighted TakeByWeight(const std::vector<Weighted>& arrs) {
    int index = 0;
    return TakeByWeight(arrs, index);
}

/// Up to `take` different records drawn by their `Weight`; fewer when those that weigh anything run out.
/// A lone record is returned whatever it weighs and whatever `take` is.
template <class Weighted>
std::vector<Weighted> TakeUniqueByWeight(std::vector<Weighted> arrs, int take) {
    if (arrs.size() == 1) return arrs;
    if (take > SizeOf(arrs)) Log::Error("take > arrs.Count");
    std::vector<Weighted> taken;
    while (SizeOf(taken) < take) {
        const int index = detail::DrawByWeight(detail::WeightsOf(arrs, &Weighted::Weight));
        if (index < 0) break;
        taken.push_back(detail::TakeOutAt(arrs, index));
    }
    return taken;
}

/// Rounds up with the odds of the fraction, in thousandths, and otherwise down.
int RandomToInt(float n);

/// True with the odds `rate`, in ten-thousandths: never at 0 or less, always at 1 or more.
bool GetByRate(float rate);

/// Each coordinate lies between -`range` and `range`.
Vec2 GetRandomRangeVector2(float range);

/// Each coordinate lies between `range1` and `range2`, on either side of zero.
Vec2 GetRandomRangeVector2(float range1, float range2);

}  // namespace VarnExtensions
}  // namespace quoits

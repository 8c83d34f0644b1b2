#pragma once

#include <span>
#include <utility>

#include "engine/base/error.h"
#include "engine/ports/random.h"
#include "puzzle/board.h"

namespace quoits::puzzle {

/// How the rings stand at the start. Each looks different and plays differently.
enum class Shape {
    /// Full towers and two empty ones.
    Classic,
    /// Like `Classic`, but many rings already lie in twos: quick to play, even on a large board.
    Paired,
    /// Towers of uneven height and one empty tower, with as much room in all as `Classic`.
    Ragged,
    /// Full towers and only one empty one.
    Tight,
};

/// A valid board of the given colours, which may or may not be winnable.
Board Deal(std::span<const int> colours, Shape shape, RandomGenerator& random);

/// Unlike `std::shuffle`, the same on every machine.
template <class List>
void Shuffle(List& list, RandomGenerator& random) {
    for (int last = SizeOf(list) - 1; last > 0; --last)
        std::swap(list[last], list[random.Range(0, last + 1)]);
}

}  // namespace quoits::puzzle

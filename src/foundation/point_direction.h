#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace quoits {

/// The sides of a cell, as a set of bits. `TOP` faces the next row and `RIGHT` the next column.
enum class PointDirection : std::uint8_t {
    NONE = 0,
    TOP = 1,
    RIGHT = 2,
    BOTTOM = 4,
    LEFT = 8,
    VERTICAL = 5,
    HORIZONAL = 10,
    TOP_RIGHT = 3,
    BOTTOM_RIGHT = 6,
    /// Beware: this is not the union of `TOP` and `LEFT`, which is 9.
    TOP_LEFT = 11,
    BOTTOM_LEFT = 12,
};
BOOST_DESCRIBE_ENUM(PointDirection, NONE, TOP, RIGHT, BOTTOM, LEFT, VERTICAL, HORIZONAL, TOP_RIGHT,
                    BOTTOM_RIGHT, TOP_LEFT, BOTTOM_LEFT)

namespace MyArrayExtensions {

constexpr PointDirection Add(PointDirection direction, PointDirection add) {
    return static_cast<PointDirection>(static_cast<int>(direction) | static_cast<int>(add));
}

constexpr PointDirection Remove(PointDirection direction, PointDirection remove) {
    return static_cast<PointDirection>(static_cast<int>(direction) & ~static_cast<int>(remove));
}

/// Whether `direction` has every side of `key`.
constexpr bool Contain(PointDirection direction, PointDirection key) {
    return Add(direction, key) == direction;
}

/// Whether `direction` has any side of `key`.
constexpr bool NotNull(PointDirection direction, PointDirection key) {
    return Remove(direction, key) != direction;
}

}  // namespace MyArrayExtensions
}  // namespace quoits

#pragma once

#include <vector>

#include "foundation/point.h"

namespace quoits {

// Like any point, these three are equal when their cells are, whatever their values.

struct PointWithValue : Point {
    int Value = 0;

    PointWithValue() = default;
    PointWithValue(int col, int row, int value) : Point(col, row), Value(value) {}
};

struct PointWithTwoValue : Point {
    int Value = 0;
    int Value2 = 0;

    PointWithTwoValue() = default;
    PointWithTwoValue(int col, int row, int value, int value2)
        : Point(col, row), Value(value), Value2(value2) {}
};

struct ValuesPoint : Point {
    std::vector<int> Values;
};

BOOST_DEFINE_ENUM_CLASS(PointMoveType, Instant, FromCurrentPosition, Normal)

struct PointMove {
    Point From;
    Point To;
    PointMoveType MoveType = PointMoveType::Instant;
    /// In seconds.
    float Delay = 0;

    PointMove() = default;
    PointMove(Point to, PointMoveType moveType) : To(to), MoveType(moveType) {}
};

struct ValuePointMove {
    PointWithValue From;
    PointWithValue To;
    PointMoveType MoveType = PointMoveType::Instant;
    /// In seconds.
    float Delay = 0;
};

struct ListPoint {
    std::vector<Point> points;
};

struct ListVector2 {
    std::vector<Vec2> list;
};

/// The grid on which a wave's formation is laid out.
struct WaveMatrix {
    Vec2Int Grid{4, 14};
    /// From one cell to the next, in world units.
    Vec2 Distance;
    int Factor = 3;
};

}  // namespace quoits

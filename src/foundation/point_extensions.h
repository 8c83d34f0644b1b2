#pragma once

#include <optional>
#include <span>
#include <vector>

#include "foundation/point.h"
#include "foundation/point_records.h"

namespace quoits::PointExtension {

inline bool OutOfRange(Point point, int range) {
    return !point.IsInRange(range);
}

template <class T>
bool OutOfRange(Point point, const Grid<T>& grid) {
    return !point.IsInside(grid.Cols(), grid.Rows());
}

/// Of a map from points to world positions, the point nearest to `position`, if one is nearer than
/// `distance`. Of equals the first wins.
template <class Map>
std::optional<Point> ClosestPoint(const Map& positions, Vec3 position, float distance) {
    std::optional<Point> closest;
    for (const auto& [point, place] : positions) {
        const float away = glm::distance(place, position);
        if (away < distance) {
            distance = away;
            closest = point;
        }
    }
    return closest;
}

bool ContainsPoint(std::span<const Point> points, Point other);

/// An index counts along each row in turn. Raises unless `nCols` is above 0.
Point ToPoint(int index, int nCols);
int ToIndex(Point point, int nCols);
int ToIndex(int col, int row, int nCols);

/// Whether the cell has the colour of the origin on a chequered board. A missing point has; one on an odd
/// row left of column 0 never has.
bool IsEven(const std::optional<Point>& point);

/// The time from `position` to the point, at `timePerStep` for each cell.
float GetDuration(Point point, Vec2 position, float timePerStep);

/// `index` is taken modulo 32.
bool GetBit(int value, int index);
int GetBitAsInt(int value, int index);

/// Turns the sides of a `PointDirection` mask `angle` quarter turns anticlockwise. An angle other than 1, 2
/// or 3 changes nothing. Raises for a mask beyond 8 bits.
int RotateBitmask(int mask, int angle);
/// Turns a square of `nUnit` cells a side `angle` quarter turns clockwise; likewise only for 1, 2 and 3.
Point RotatePoint(Point point, int angle, int nUnit);
int RotateIndex(int index, int angle, int nUnit);
/// Turns the point clockwise about the origin; a negative count changes nothing.
void Rotate90(Point& point, int nRotate);

/// An offset that is not a step to one of the eight neighbours, or zero, is logged and gives `NONE`.
PointDirection ToPointDirection(Point offset);
/// The neighbour across one side; any other direction is logged and gives nothing.
std::optional<Point> PointInDirection(Point point, PointDirection direction);

PointMove ToPointMove(Point point, PointMoveType moveType, Point from = {}, float delay = 0);
PointWithValue ToPointWithValue(Point point, int value);
/// Raises when there are fewer values than points.
std::vector<PointWithValue> ToPointWithValue(std::span<const Point> points, std::span<const int> values);
ValuesPoint ToValuesPoint(Point point, std::vector<int> values);

}  // namespace quoits::PointExtension

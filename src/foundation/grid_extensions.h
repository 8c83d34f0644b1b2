#pragma once

#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/base/log.h"
#include "foundation/collections.h"
#include "foundation/grid.h"
#include "foundation/point.h"
#include "foundation/point_extensions.h"
#include "foundation/random_picks.h"

namespace quoits {
namespace detail {

/// The cells at `pointAt(0)` to `pointAt(count - 1)`, of those points that pass `keep`.
template <class T, class PointAt, class Keep = decltype(Point::kAnyCell)>
std::vector<T> CellsAlong(const Grid<T>& grid, int count, PointAt pointAt, Keep keep = {}) {
    std::vector<T> cells;
    for (int i = 0; i < count; ++i) {
        if (const Point point = pointAt(i); keep(point)) cells.push_back(grid[point]);
    }
    return cells;
}

template <class T>
std::vector<T> Diagonal(const Grid<T>& grid, Point through, int slope) {
    const auto pointAt = [=](int col) { return Point(col, through.Row + slope * (col - through.Col)); };
    const auto inside = [&](Point point) { return !PointExtension::OutOfRange(point, grid); };
    return CellsAlong(grid, grid.Cols(), pointAt, inside);
}

template <class T, class PointAt>
std::vector<T> HexaLine(const Grid<T>& grid, const Grid<bool>& checkMap, int count, PointAt pointAt) {
    const auto onBoard = [&](Point point) {
        return !PointExtension::OutOfRange(point, grid) && checkMap[point];
    };
    return CellsAlong(grid, count, pointAt, onBoard);
}

}  // namespace detail

/// A type whose value may be nothing, and tests false then: a pointer, a reference, an optional. A number or
/// a flag does not count, though its zero tests false.
template <class T>
concept CanBeEmpty = !std::is_arithmetic_v<T> && !std::is_enum_v<T> && requires(const T& value) {
    static_cast<bool>(value);
};

// The functions over grids. Those that serve any sequence are in collections.h.
namespace MyArrayExtensions {

template <class T>
bool OutOfRange(const Grid<T>& arr, Point point) {
    return PointExtension::OutOfRange(point, arr);
}

template <class T>
bool Contains(const Grid<T>& arr, Point point) {
    return !OutOfRange(arr, point);
}

template <class T>
bool Contains(const Grid<T>& arr, int x, int y) {
    return Contains(arr, {x, y});
}

/// A point outside the grid is logged and gives an empty value.
template <class T>
T GetAtPoint(const Grid<T>& arr, Point point) {
    if (Contains(arr, point)) return arr[point];
    Log::Error("{} out of array", point.toString());
    return T();
}

/// A point outside a grid of flags raises.
inline bool GetAtPoint(const Grid<bool>& arr, Point point) {
    return arr[point];
}

template <class T>
void SetAtPoint(Grid<T>& arr, Point point, const std::type_identity_t<T>& value) {
    arr[point] = value;
}

template <class T>
void SetAtPoints(Grid<T>& arr, std::span<const Point> points, const std::type_identity_t<T>& value) {
    for (const Point point : points) arr[point] = value;
}

/// Sets `width` cells, from `point` to the right.
template <class T>
void SetAtPoints(Grid<T>& arr, Point point, int width, const std::type_identity_t<T>& value) {
    for (int i = 0; i < width; ++i) arr(point.Col + i, point.Row) = value;
}

template <class T>
std::vector<T> GetCol(const Grid<T>& arrs, int col) {
    return detail::CellsAlong(arrs, arrs.Rows(), [col](int row) { return Point(col, row); });
}

template <class T>
std::vector<T> GetRow(const Grid<T>& arrs, int row) {
    return detail::CellsAlong(arrs, arrs.Cols(), [row](int col) { return Point(col, row); });
}

template <class T>
std::vector<std::vector<T>> GetCols(const Grid<T>& arrs) {
    std::vector<std::vector<T>> cols;
    cols.reserve(static_cast<std::size_t>(arrs.Cols()));
    for (int col = 0; col < arrs.Cols(); ++col) cols.push_back(GetCol(arrs, col));
    return cols;
}

template <class T>
std::vector<std::vector<T>> GetRows(const Grid<T>& arrs) {
    std::vector<std::vector<T>> rows;
    rows.reserve(static_cast<std::size_t>(arrs.Rows()));
    for (int row = 0; row < arrs.Rows(); ++row) rows.push_back(GetRow(arrs, row));
    return rows;
}

/// The rising diagonal through `point`, from left to right.
template <class T>
std::vector<T> GetDiagonal1(const Grid<T>& arrs, Point point) {
    return detail::Diagonal(arrs, point, 1);
}

/// The falling diagonal through `point`, from left to right.
template <class T>
std::vector<T> GetDiagonal2(const Grid<T>& arrs, Point point) {
    return detail::Diagonal(arrs, point, -1);
}

// The three lines of a hexagonal board whose cells are those set in `checkMap`. The two slanted columns,
// leaning right and left, go from the bottom up and are numbered along the middle row.

template <class T>
std::vector<T> GetHexaCol1(const Grid<T>& arrs, const Grid<bool>& checkMap, int col) {
    const int foot = col - arrs.Rows() / 4;
    return detail::HexaLine(arrs, checkMap, arrs.Rows(),
                            [foot](int row) { return Point(foot + row / 2, row); });
}

template <class T>
std::vector<T> GetHexaCol2(const Grid<T>& arrs, const Grid<bool>& checkMap, int col) {
    const int foot = col + arrs.Rows() / 4;
    return detail::HexaLine(arrs, checkMap, arrs.Rows(),
                            [foot](int row) { return Point(foot - (row + 1) / 2, row); });
}

template <class T>
std::vector<T> GetHexaRow(const Grid<T>& arrs, const Grid<bool>& checkMap, int row) {
    return detail::HexaLine(arrs, checkMap, arrs.Cols(), [row](int col) { return Point(col, row); });
}

/// Visits the columns in random order, and the rows of every column in one and the same random order.
template <class T, class Action>
void MyRandomForeach(const Grid<T>& arrs, Action action) {
    const std::vector<int> cols = detail::ShuffledIndices(arrs.Cols());
    const std::vector<int> rows = detail::ShuffledIndices(arrs.Rows());
    for (const int col : cols) {
        for (const int row : rows) action(arrs(col, row));
    }
}

/// The points whose cells pass `predicate`, column by column.
template <class T, class Predicate = decltype(Point::kAnyCell)>
std::vector<Point> MyPoints(const Grid<T>& arrs, Predicate predicate = {}) {
    std::vector<Point> points;
    for (int col = 0; col < arrs.Cols(); ++col) {
        for (int row = 0; row < arrs.Rows(); ++row) {
            if (predicate(arrs(col, row))) points.emplace_back(col, row);
        }
    }
    return points;
}

/// Empties the cells that pass `predicate`.
template <class T, class Predicate>
void Remove(Grid<T>& arrs, Predicate predicate) {
    std::replace_if(arrs.begin(), arrs.end(), predicate, T());
}

/// Sets a whole column and a whole row; a negative index leaves that one out.
template <class T>
void Populate(Grid<T>& arr, int Col, int Row, const std::type_identity_t<T>& value) {
    for (int row = 0; Col >= 0 && row < arr.Rows(); ++row) arr(Col, row) = value;
    if (Row >= 0) SetAtPoints(arr, {0, Row}, arr.Cols(), value);
}

template <class T>
Grid<T> MyClone(const Grid<T>& arrs) {
    return arrs;
}

template <class T, class Func>
auto Select(const Grid<T>& arr, Func func) {
    Grid<std::decay_t<std::invoke_result_t<Func, const T&>>> result(arr.Cols(), arr.Rows());
    std::transform(arr.begin(), arr.end(), result.begin(), func);
    return result;
}

/// Empty cells give `defaultWhenNull`.
template <CanBeEmpty T, class Func>
auto Select(const Grid<T>& arr, Func func, const std::invoke_result_t<Func, const T&>& defaultWhenNull) {
    return Select(arr, [&](const T& cell) { return cell ? func(cell) : defaultWhenNull; });
}

/// A grid of flags of the same size, none of them set.
template <class T>
Grid<bool> ToBool(const Grid<T>& arrs) {
    return {arrs.Cols(), arrs.Rows()};
}

Grid<int> ToInt(const Grid<bool>& arr, int setValue, int defaultValue);

/// Row by row, unlike a walk over the grid.
template <class T>
std::vector<T> To1DArray(const Grid<T>& arr) {
    return detail::CellsAlong(arr, arr.Cols() * arr.Rows(),
                              [&](int index) { return PointExtension::ToPoint(index, arr.Cols()); });
}

/// Row by row. An incomplete last row is logged and dropped. Raises unless `nCols` is above 0.
template <class List>
Grid<std::ranges::range_value_t<List>> To2DArray(const List& arr, int nCols) {
    const auto [leftOver, nRows] = PointExtension::ToPoint(SizeOf(arr), nCols);
    if (leftOver != 0) Log::Error("Array size is not valid - Must be mutiple of {} :{}", nCols, SizeOf(arr));
    Grid<std::ranges::range_value_t<List>> grid(nCols, nRows);
    for (int i = 0; i < nCols * nRows; ++i) grid[PointExtension::ToPoint(i, nCols)] = At(arr, i);
    return grid;
}

/// Row by row. A list that does not fill the grid exactly is logged and gives none.
template <class List>
std::optional<Grid<std::ranges::range_value_t<List>>> To2D(const List& map, int nCols, int nRows) {
    if (SizeOf(map) == std::int64_t{nCols} * nRows) return To2DArray(map, nCols);
    Log::Error("Length of array is not equal {} != {} * {}", SizeOf(map), nCols, nRows);
    return std::nullopt;
}

/// The smallest grid around the points, with their cells set. Raises when there are none.
Grid<bool> ToFillMap(std::span<const Point> points);

// Placing a piece: `miniMap` is laid on `map` with its cell (0, 0) at `startPoint`. The cells are flags or
// integers, and the piece fills those of its cells that are set, or above 0.

/// Whether any cell of the piece, filled or not, hangs over the edge, or a filled one meets anything but 0.
template <class T>
bool ConflictWith(const Grid<T>& map, const Grid<T>& miniMap, Point startPoint) {
    return MyAny(MyPoints(miniMap), [&](Point point) {
        const Point under = startPoint + point;
        return OutOfRange(map, under) || (miniMap[point] > T() && map[under] != T());
    });
}

/// Places the piece cell by cell, and stops with false at the edge or at a filled cell of `map`. What it
/// has placed by then stays.
template <class T>
bool AddMap(Grid<T>& map, const Grid<T>& miniMap, Point startPoint) {
    for (const Point point : MyPoints(miniMap)) {
        const Point under = startPoint + point;
        if (OutOfRange(map, under)) return false;
        if (miniMap[point] <= T()) continue;
        if (static_cast<T>(map[under]) > T()) return false;
        map[under] = miniMap[point];
    }
    return true;
}

/// Places the whole piece, or, when it conflicts, nothing.
template <class T>
bool Merge(Grid<T>& map, const Grid<T>& miniMap, Point startPoint) {
    return !ConflictWith(map, miniMap, startPoint) && AddMap(map, miniMap, startPoint);
}

}  // namespace MyArrayExtensions
}  // namespace quoits

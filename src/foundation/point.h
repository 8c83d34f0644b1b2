#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/base/static.h"
#include "engine/math/math.h"
#include "foundation/grid.h"
#include "foundation/point_direction.h"

namespace quoits {

/// How the cells of a board are laid out. `HexaHorizontal` shifts every odd row by half a cell, and
/// `HexaVertical` every odd column.
BOOST_DEFINE_ENUM_CLASS(PointType, Square, HexaHorizontal, HexaVertical, Triangle)

/// A cell of a grid. Rows count upwards.
struct Point {
    int Col = 0;
    int Row = 0;

    /// The board that `GetPos()` is centred on.
    static inline Static<int> TotalCols{5};
    static inline Static<int> TotalRows{5};
    /// The side of a cell and the space between cells, in world units.
    static inline Static<float> PointSize{1.0F};
    static inline Static<Vec2> Gap;
    /// The spacing of hexagonal rows, as a fraction of the cell's size.
    static inline Static<float> HexaRate{0.86604F};

    constexpr Point() = default;
    constexpr Point(int col, int row) : Col(col), Row(row) {}

    static constexpr Point Zero() { return {0, 0}; }
    static constexpr Point Left() { return {-1, 0}; }
    static constexpr Point Right() { return {1, 0}; }
    static constexpr Point Bottom() { return {0, -1}; }
    static constexpr Point Top() { return {0, 1}; }
    static constexpr Point TopRight() { return {1, 1}; }
    static constexpr Point BottomRight() { return {1, -1}; }
    static constexpr Point BottomLeft() { return {-1, -1}; }
    static constexpr Point TopLeft() { return {-1, 1}; }
    /// The eight steps to a neighbour, clockwise from the top.
    static constexpr std::array<Point, 8> ListAdjacent() {
        return {Top(), TopRight(), Right(), BottomRight(), Bottom(), BottomLeft(), Left(), TopLeft()};
    }

    bool operator==(const Point&) const = default;
    bool Equals(const std::optional<Point>& other) const { return other == *this; }
    /// Equal points hash alike.
    std::size_t GetHashCode() const;

    constexpr Point operator+(Point other) const { return {Col + other.Col, Row + other.Row}; }
    constexpr Point operator-(Point other) const { return {Col - other.Col, Row - other.Row}; }
    Point Clone(Point addPoint = Zero()) const { return *this + addPoint; }
    Point Clone(int addCol, int addRow) const { return Clone({addCol, addRow}); }

    /// "2/3"
    std::string toString() const;
    void Print() const;

    /// The moves from the origin to here, when diagonal moves are allowed.
    int Step() const;
    /// The moves from here to there along rows and columns.
    int StepDistance(Point other) const;
    int StepDistance(int col, int row) const { return StepDistance({col, row}); }
    /// The moves from here to there, when diagonal moves are allowed.
    int WorldDistance(Point other) const { return (other - *this).Step(); }
    int WorldDistance(int col, int row) const { return WorldDistance({col, row}); }

    /// Both ends are included.
    bool IsInRange(int from, int to) const { return from <= Col && Col <= to && from <= Row && Row <= to; }
    bool IsInRange(int unit) const { return IsInside(unit, unit); }
    bool IsInside(int cols, int rows) const { return 0 <= Col && Col < cols && 0 <= Row && Row < rows; }

    /// 0 to 3 for `Left`, `Top`, `Right` and `Bottom`; otherwise -1.
    int ToFourDirectionIndex() const;
    /// `NONE` unless the two cells share a side.
    static PointDirection GetDirection(Point from, const std::optional<Point>& to);
    /// The bit of the side that faces `other`, with top and bottom exchanged; 0 unless they share one.
    int SubAsBitmask(Point other) const;
    /// From `pos2` to `pos1` in whole cells of the size `clamp`.
    static Point WorldToDirectionPoint(Vec2 pos1, Vec2 pos2, float clamp);
    static Point GetTriangleRelativePoint(Point root, Point second) { return second - root; }

    // Neighbours that lie inside a grid of the given size, or inside `map`. With a predicate, only those
    // whose cell of `map` passes it.

    /// Left, right, below, above.
    std::vector<Point> GetAdjacents(int sizeX, int sizeY) const;
    std::vector<Point> GetAdjacents(int size) const { return GetAdjacents(size, size); }
    /// The diagonal ones too, clockwise from the top.
    std::vector<Point> GetAroundPoints(int sizeX, int sizeY) const;
    std::vector<Point> GetHorizonalHexaAdjacents(int totalCol, int totalRow) const;
    std::vector<Point> GetVerticalHexaAdjacents(int totalCol, int totalRow) const;
    std::vector<Point> GetTriangleAdjacents(int totalCol, int totalRow) const {
        return GetVerticalHexaAdjacents(totalCol, totalRow);
    }

    static constexpr auto kAnyCell = [](const auto&) { return true; };

    template <class T, std::predicate<const T&> Predicate = decltype(kAnyCell)>
    std::vector<Point> GetAdjacents(const Grid<T>& map, Predicate predicate = {}) const {
        return Passing(GetAdjacents(map.Cols(), map.Rows()), map, predicate);
    }
    template <class T>
    std::vector<Point> GetAdjacents(const Grid<T>& map, const Grid<bool>& ignore) const {
        return Passing(GetAdjacents(map), ignore, std::logical_not());
    }
    template <class T, class Predicate = decltype(kAnyCell)>
    std::vector<Point> GetHorizonalHexaAdjacents(const Grid<T>& map, Predicate predicate = {}) const {
        return Passing(GetHorizonalHexaAdjacents(map.Cols(), map.Rows()), map, predicate);
    }
    template <class T, class Predicate = decltype(kAnyCell)>
    std::vector<Point> GetVerticalHexaAdjacents(const Grid<T>& map, Predicate predicate = {}) const {
        return Passing(GetVerticalHexaAdjacents(map.Cols(), map.Rows()), map, predicate);
    }
    template <class T, class Predicate = decltype(kAnyCell)>
    std::vector<Point> GetTriangleAdjacents(const Grid<T>& map, Predicate predicate = {}) const {
        return GetVerticalHexaAdjacents(map, predicate);
    }

    /// A `HexaHorizontal` board in which the cells of a hexagon with sides of `unit` cells are set.
    static Grid<bool> CreateIsoscelesHexangonMap(int unit);

    // The centre of this cell in the world. Only the square layout without a distance is centred on the
    // board; every other puts the cell (0, 0) at the origin. `PointSize` and `Gap` serve where none is given.

    Vec3 GetPos() const;
    Vec3 GetPos(float distance, Vec2 gap) const;
    Vec3 GetPos(PointType type) const;
    Vec3 GetPos(PointType type, float distance, Vec2 gap) const;
    Vec3 GetPosHexaHorizonal(float distance = *PointSize, Vec2 gap = *Gap) const;
    Vec3 GetPosHexaVertical(float distance = *PointSize, Vec2 gap = *Gap) const;
    Vec3 GetPosTriangle(float distance = *PointSize) const;

private:
    template <class T, class Predicate>
    static std::vector<Point> Passing(std::vector<Point> points, const Grid<T>& map, Predicate predicate) {
        std::erase_if(points, [&](Point point) { return !predicate(map[point]); });
        return points;
    }
};

namespace PointGetPosition {

/// What to add to each `GetPos(type, distance, gap)` to centre a board of that size on the origin.
Vec3 GetBoardCenteredPosition(PointType type, int totalCols, int totalRows,
                              float distance = *Point::PointSize, Vec2 gap = *Point::Gap);

template <class T>
Vec3 GetBoardCenteredPosition(PointType type, const Grid<T>& map, float distance = *Point::PointSize,
                              Vec2 gap = *Point::Gap) {
    return GetBoardCenteredPosition(type, map.Cols(), map.Rows(), distance, gap);
}

}  // namespace PointGetPosition
}  // namespace quoits

template <>
struct std::hash<quoits::Point> {
    std::size_t operator()(quoits::Point point) const { return point.GetHashCode(); }
};

#include "foundation/point.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>

#include "engine/base/log.h"
#include "engine/reflect/describe.h"
#include "foundation/collections.h"

namespace quoits {
namespace {

constexpr Vec2 kTriangleSpacing{0.495F, 0.863F};
constexpr float kCentringHexaRate = 0.866F;

bool IsOdd(int number) {
    return number % 2 != 0;
}

std::vector<Point> NeighboursInside(Point from, std::span<const Point> steps, int cols, int rows) {
    std::vector<Point> neighbours;
    for (const Point step : steps) {
        if ((from + step).IsInside(cols, rows)) neighbours.push_back(from + step);
    }
    return neighbours;
}

}  // namespace

QUOITS_TYPE(Point, void, Col, Row);

std::size_t Point::GetHashCode() const {
    return std::hash<std::uint64_t>()(static_cast<std::uint64_t>(Col) << 32U |
                                      static_cast<std::uint32_t>(Row));
}

std::string Point::toString() const {
    return fmt::format("{}/{}", Col, Row);
}

void Point::Print() const {
    Log::Info("Point: {}", toString());
}

int Point::Step() const {
    return std::max(std::abs(Col), std::abs(Row));
}

int Point::StepDistance(Point other) const {
    return std::abs(other.Col - Col) + std::abs(other.Row - Row);
}

int Point::ToFourDirectionIndex() const {
    return CollectionUtils::IndexOf(std::array{Left(), Top(), Right(), Bottom()}, *this);
}

PointDirection Point::GetDirection(Point from, const std::optional<Point>& to) {
    using enum PointDirection;
    const int index = to ? (*to - from).ToFourDirectionIndex() : -1;
    return index < 0 ? NONE : At(std::array{LEFT, TOP, RIGHT, BOTTOM}, index);
}

int Point::SubAsBitmask(Point other) const {
    return static_cast<int>(GetDirection({Col, -Row}, Point(other.Col, -other.Row)));
}

Point Point::WorldToDirectionPoint(Vec2 pos1, Vec2 pos2, float clamp) {
    if (clamp == 0) throw ArgumentOutOfRangeError("clamp");
    const Vec2 cells = (pos1 - pos2) / clamp;
    return {RoundToInt(cells.x), RoundToInt(cells.y)};
}

std::vector<Point> Point::GetAdjacents(int sizeX, int sizeY) const {
    return NeighboursInside(*this, std::array{Left(), Right(), Bottom(), Top()}, sizeX, sizeY);
}

std::vector<Point> Point::GetAroundPoints(int sizeX, int sizeY) const {
    return NeighboursInside(*this, ListAdjacent(), sizeX, sizeY);
}

std::vector<Point> Point::GetHorizonalHexaAdjacents(int totalCol, int totalRow) const {
    const int lean = IsOdd(Row) ? 1 : -1;
    const Point steps[] = {Left(), Right(), Bottom(), Top(), {lean, -1}, {lean, 1}};
    return NeighboursInside(*this, steps, totalCol, totalRow);
}

std::vector<Point> Point::GetVerticalHexaAdjacents(int totalCol, int totalRow) const {
    const int lean = IsOdd(Col) ? 1 : -1;
    const Point steps[] = {Bottom(), Top(), {-1, lean}, {1, lean}, Left(), Right()};
    return NeighboursInside(*this, steps, totalCol, totalRow);
}

Grid<bool> Point::CreateIsoscelesHexangonMap(int unit) {
    Grid<bool> map(2 * unit - 1, 2 * unit - 1);
    std::vector<Point> ring{{unit - 1, unit - 1}};
    map[ring.front()] = true;
    for (int step = 1; step < unit; ++step) {
        for (const Point point : std::exchange(ring, {})) {
            for (const Point neighbour : point.GetHorizonalHexaAdjacents(map, std::logical_not())) {
                map[neighbour] = true;
                ring.push_back(neighbour);
            }
        }
    }
    return map;
}

Vec3 Point::GetPos() const {
    const float size = *PointSize;
    return {size / 2 + size * (Vec2(Col, Row) - Vec2(*TotalCols, *TotalRows) / 2.0F), 0};
}

Vec3 Point::GetPos(float distance, Vec2 gap) const {
    const Vec2 cell(Col, Row);
    return {cell * distance + gap * cell, 0};
}

Vec3 Point::GetPos(PointType type) const {
    return type == PointType::Square ? GetPos() : GetPos(type, *PointSize, *Gap);
}

Vec3 Point::GetPos(PointType type, float distance, Vec2 gap) const {
    switch (type) {
        case PointType::Square: return GetPos(distance, gap);
        case PointType::HexaHorizontal: return GetPosHexaHorizonal(distance, gap);
        case PointType::HexaVertical: return GetPosHexaVertical(distance, gap);
        case PointType::Triangle: return GetPosTriangle(distance);
    }
    Log::Error("Not implement for this PointType : {}", static_cast<int>(type));
    return {};
}

Vec3 Point::GetPosHexaHorizonal(float distance, Vec2 gap) const {
    const Vec2 cell(Col, Row);
    const Vec2 shift(IsOdd(Row) ? distance / 2 : 0, 0);
    return {Vec2(distance, *HexaRate * distance) * cell + gap * cell + shift, 0};
}

Vec3 Point::GetPosHexaVertical(float distance, Vec2 gap) const {
    const Vec3 mirrored = Point(Row, Col).GetPosHexaHorizonal(distance, {gap.y, gap.x});
    return {mirrored.y, mirrored.x, 0};
}

Vec3 Point::GetPosTriangle(float distance) const {
    return {Vec2(Col, Row) * distance * kTriangleSpacing, 0};
}

Vec3 PointGetPosition::GetBoardCenteredPosition(PointType type, int totalCols, int totalRows, float distance,
                                                Vec2 gap) {
    const Vec2 pitch = gap + distance;
    const auto halfExtent = [&] {
        const float right = Point(totalCols - 1, 1).GetPos(type, distance, gap).x;
        const float top = Point(1, totalRows - 1).GetPos(type, distance, gap).y;
        return Vec2(right, top) / 2.0F;
    };
    switch (type) {
        case PointType::Square: return {(0.5F - Vec2(totalCols, totalRows) / 2.0F) * pitch, 0};
        case PointType::HexaHorizontal:
            return {Vec2(pitch.x, -pitch.y * kCentringHexaRate) * 0.25F - halfExtent(), 0};
        case PointType::HexaVertical:
        case PointType::Triangle: return {Vec2(0, -pitch.y) * 0.25F - halfExtent(), 0};
    }
    return {};
}

}  // namespace quoits

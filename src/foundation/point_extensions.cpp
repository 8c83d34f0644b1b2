/*
 * Converts between descriptions of a cell (column and row, running index, offset, side bits) and
 * rotates them by quarter turns. `RotateIndex` goes through `ToPoint`, `RotatePoint` and
 * `ToIndex`, so these must agree on counting row by row. For the same `angle`, points and side
 * masks turn in opposite senses. The one static exists for its initialiser, which registers some
 * of the functions under fixed names.
 */
#include "foundation/point_extensions.h"

#include <cstdint>
#include <utility>

#include "engine/base/log.h"
#include "engine/reflect/extension_method.h"
#include "foundation/collections.h"

namespace quoits::PointExtension {

[[maybe_unused]] static const bool kRegistered = Types::AddExtensionMethods({
    ExtensionMethod::Of<&ToPoint>("ToPoint"),
    ExtensionMethod::Of<&GetDuration>("GetDuration"),
    ExtensionMethod::Of<&RotatePoint>("RotatePoint"),
    ExtensionMethod::Of<&Rotate90>("Rotate90"),
    ExtensionMethod::Of<&ToPointDirection>("ToPointDirection"),
    ExtensionMethod::Of<&PointInDirection>("PointInDirection"),
    ExtensionMethod::Of<&ToValuesPoint>("ToValuesPoint"),
});

bool ContainsPoint(std::span<const Point> points, Point other) {
    return CollectionUtils::ContainsValue(points, other);
}

Point ToPoint(int index, int nCols) {
    // Zero would divide by zero below. With 5 columns, index 7 is (2, 1), and `ToIndex` gives 2 +
    // 5 * 1 = 7 back.
    if (nCols <= 0) throw ArgumentOutOfRangeError("nCols");
    return {index % nCols, index / nCols};
}

int ToIndex(Point point, int nCols) {
    return point.Col + nCols * point.Row;
}

int ToIndex(int col, int row, int nCols) {
    return ToIndex({col, row}, nCols);
}

bool IsEven(const std::optional<Point>& point) {
    // (3, 1) matches with 1 == 1. A negative odd column leaves a remainder of -1, which equals
    // neither 0 nor 1; the row is only compared with 0, so its sign does not matter.
    return !point || point->Col % 2 == (point->Row % 2 == 0 ? 0 : 1);
}

float GetDuration(Point point, Vec2 position, float timePerStep) {
    if (*Point::PointSize == 0) return 0;
    // With a size of 2, a distance of 3 is 1.5 steps, which at 0.2 a step takes 0.3.
    return glm::distance(position, Vec2(point.GetPos())) / *Point::PointSize * timePerStep;
}

bool GetBit(int value, int index) {
    return GetBitAsInt(value, index) == 1;
}

int GetBitAsInt(int value, int index) {
    // Masking keeps the shift within 0 to 31, as a 32-bit value requires; index 33 reads bit 1.
    return value >> (index & 31) & 1;
}

int RotateBitmask(int mask, int angle) {
    constexpr int kSides = 0b1111;
    if (!std::in_range<std::uint8_t>(mask)) throw ArgumentOutOfRangeError("mask");
    if (angle < 1 || angle > 3) return mask;
    const int sides = mask & kSides;
    // The sides that fall off the right come back at the left: `TOP` (1) turned once is 1 << 3 =
    // 8, `LEFT`. The final mask drops bits pushed beyond the four sides.
    return (sides >> angle | sides << (4 - angle)) & kSides;
}

Point RotatePoint(Point point, int angle, int nUnit) {
    const int last = nUnit - 1;
    switch (angle) {
        // In a square of 3, the top left (0, 2) goes to (2, 2), the top right.
        case 1: return {point.Row, last - point.Col};
        case 2: return {last - point.Col, last - point.Row};
        case 3: return {last - point.Row, point.Col};
        default: return point;
    }
}

int RotateIndex(int index, int angle, int nUnit) {
    return ToIndex(RotatePoint(ToPoint(index, nUnit), angle, nUnit), nUnit);
}

void Rotate90(Point& point, int nRotate) {
    // The new point is built before it is assigned, so both coordinates come from the old one.
    // Five turns count as one, and a negative remainder never enters the loop.
    for (int turn = 0; turn < nRotate % 4; ++turn) point = {point.Row, -point.Col};
}

PointDirection ToPointDirection(Point offset) {
    using enum PointDirection;
    // Must keep the order of `Point::ListAdjacent()`, since an index found there is used here: (1,
    // -1) is at 3, `BOTTOM_RIGHT`.
    constexpr std::array kClockwise{TOP, TOP_RIGHT, RIGHT, BOTTOM_RIGHT, BOTTOM, BOTTOM_LEFT, LEFT, TOP_LEFT};
    const int index = CollectionUtils::IndexOf(Point::ListAdjacent(), offset);
    if (index >= 0) return At(kClockwise, index);
    // Zero stays quiet because `GetDirectionMove` passes it for a missing neighbour.
    if (offset != Point::Zero()) Log::Error("Undefined Direction");
    return NONE;
}

std::optional<Point> PointInDirection(Point point, PointDirection direction) {
    switch (direction) {
        case PointDirection::TOP: return point + Point::Top();
        case PointDirection::RIGHT: return point + Point::Right();
        case PointDirection::BOTTOM: return point + Point::Bottom();
        case PointDirection::LEFT: return point + Point::Left();
        default: Log::Error("direction it not valid"); return std::nullopt;
    }
}

PointMove ToPointMove(Point point, PointMoveType moveType, Point from, float delay) {
    // The constructor takes the destination, so `point` becomes `To`.
    PointMove move(point, moveType);
    move.From = from;
    move.Delay = delay;
    return move;
}

PointWithValue ToPointWithValue(Point point, int value) {
    return {point.Col, point.Row, value};
}

std::vector<PointWithValue> ToPointWithValue(std::span<const Point> points, std::span<const int> values) {
    std::vector<PointWithValue> records;
    records.reserve(points.size());
    // The points set the count, so surplus values are ignored.
    for (int i = 0; i < SizeOf(points); ++i) records.push_back(ToPointWithValue(points[i], At(values, i)));
    return records;
}

ValuesPoint ToValuesPoint(Point point, std::vector<int> values) {
    return {point, std::move(values)};
}

}  // namespace quoits::PointExtension

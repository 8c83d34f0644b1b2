/*
 * Works out how a piece crosses one cell and samples positions along that way. `GetDirectionMove`
 * turns the cells before and after into a direction and a reverse flag, and the constructor hands
 * these to `Set`, which stores start, end and bend in world units. `GetPos` reads those stored
 * points, so changing the public `Point` or `Direction` without `Set` leaves them out of date.
 * `kWays` is searched both to choose a direction and to place it.
 */
#include "foundation/point_direction_move.h"

#include "engine/base/log.h"
#include "foundation/point_extensions.h"

namespace quoits {
namespace {

/// Where a direction enters a cell and where it leaves, as steps from the centre.
struct Way {
    PointDirection direction;
    Point start;
    Point end;

    // Relies on the corners in `kWays` starting at the top or bottom and ending at the left or
    // right. Straight and half ways fail one of the two tests.
    bool IsCorner() const { return start.Row != 0 && end.Col != 0; }
};

constexpr Way kWays[] = {
    {PointDirection::TOP, Point::Zero(), Point::Top()},
    {PointDirection::BOTTOM, Point::Zero(), Point::Bottom()},
    {PointDirection::RIGHT, Point::Zero(), Point::Right()},
    {PointDirection::LEFT, Point::Zero(), Point::Left()},
    {PointDirection::HORIZONAL, Point::Left(), Point::Right()},
    {PointDirection::VERTICAL, Point::Bottom(), Point::Top()},
    {PointDirection::TOP_RIGHT, Point::Top(), Point::Right()},
    {PointDirection::TOP_LEFT, Point::Top(), Point::Left()},
    {PointDirection::BOTTOM_RIGHT, Point::Bottom(), Point::Right()},
    {PointDirection::BOTTOM_LEFT, Point::Bottom(), Point::Left()},
};

const Way* FindWay(PointDirection direction) {
    const Way* way = std::ranges::find(kWays, direction, &Way::direction);
    return way == std::end(kWays) ? nullptr : way;
}

Vec2 ToVector(Point step) {
    return {step.Col, step.Row};
}

}  // namespace

const std::array<PointDirectionMove::DirectionType, 16> PointDirectionMove::DirectionTypePerBitmask = [] {
    using enum DirectionType;
    // Entry 3 is `TOP` with `RIGHT`, a turn; entry 5 is `TOP` with `BOTTOM`, straight.
    return std::array{NONE, HALF, HALF,     TURN,      HALF, STRAIGHT,  TURN,      NONE,
                      HALF, TURN, STRAIGHT, UNDEFINED, TURN, UNDEFINED, UNDEFINED, UNDEFINED};
}();

PointDirectionMove::PointDirectionMove(quoits::Point point, PointDirection direction, bool reverse,
                                       float curveAnchorRate) {
    Set(point, direction, reverse, curveAnchorRate);
}

void PointDirectionMove::Set(quoits::Point point, PointDirection direction, bool reverse,
                             float curveAnchorRate) {
    Point = point;
    Direction = direction;
    Reverse = reverse;
    _curveAnchorRate = curveAnchorRate;

    const Vec2 centre = point.GetPos();
    _curvePos = centre;
    const Way* way = FindWay(direction);
    // Start and end keep their earlier values here; `GetPos` makes the same lookup and returns
    // before reading them.
    if (way == nullptr) return;

    const float size = *quoits::Point::PointSize;
    _startPos = centre + ToVector(way->start) * (size / 2);
    _endPos = centre + ToVector(way->end) * (size / 2);
    // For `TOP_RIGHT` the sum is (1, 1), so size 1 and rate -0.05 put the bend 0.05 left of and
    // below the centre, away from the corner.
    if (way->IsCorner()) _curvePos += ToVector(way->start + way->end) * (size * _curveAnchorRate);
}

Vec3 PointDirectionMove::GetPos(float interval) const {
    const Way* way = FindWay(Direction);
    if (way == nullptr) return {};
    // Reversed, an interval of 0.25 reads the way at 0.75, so travel begins at its end.
    const float t = Reverse ? 1 - interval : interval;
    return {way->IsCorner() ? Bezier(_startPos, _curvePos, _endPos, t) : Lerp(_startPos, _endPos, t), 0};
}

float PointDirectionMove::GetSpeedRate() const {
    switch (At(DirectionTypePerBitmask, static_cast<int>(Direction))) {
        case DirectionType::HALF: return 0.5F;
        case DirectionType::TURN: return 0.9F;
        default: return 1.0F;
    }
}

Vec2 PointDirectionMove::Bezier(Vec2 a, Vec2 b, Vec2 c, float t) {
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

PointDirectionMove PointExtension::GetDirectionMove(Point point, const std::optional<Point>& previous,
                                                    const std::optional<Point>& next, float curveAnchorRate) {
    if (previous || next) {
        const Point start = previous.value_or(point) - point;
        const Point end = next.value_or(point) - point;
        const PointDirection in = ToPointDirection(start);
        const PointDirection out = ToPointDirection(end);
        // A missing neighbour gives a zero offset and so `NONE`. Half ways run outwards from the
        // centre, so a piece that arrives and stops takes one in reverse.
        if (in == PointDirection::NONE) return {point, out, false, curveAnchorRate};
        if (out == PointDirection::NONE) return {point, in, true, curveAnchorRate};
        // Coming from the left and leaving by the bottom matches `BOTTOM_LEFT` backwards, hence
        // reversed. A path that turns back has equal offsets, matches no row and ends at the log.
        for (const Way& way : kWays) {
            if (way.start == start && way.end == end) return {point, way.direction, false, curveAnchorRate};
            if (way.start == end && way.end == start) return {point, way.direction, true, curveAnchorRate};
        }
    }
    Log::Error("Invalid input");
    return {point, PointDirection::NONE, false};
}

}  // namespace quoits

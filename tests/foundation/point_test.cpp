/*
 * Covers the board cells: comparing and storing them, their neighbours, their place in the world,
 * and directions held as bits. A cell is (column, row) with rows growing upwards, so TOP is one
 * row more. The neighbour lists and the positions must agree on which rows or columns of a
 * hexagonal board are shifted. The last tests build on this to lead a path through a cell and to
 * draw a line between two cells.
 */
#include "foundation/point.h"

#include <unordered_set>

#include "engine/reflect/json.h"
#include "engine/scene/transform.h"
#include "foundation/grid_extensions.h"
#include "foundation/point_direction_move.h"
#include "foundation/point_extensions.h"
#include "foundation/point_lines.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace quoits {
namespace {

using enum PointDirection;
using namespace PointExtension;
using testing::ElementsAre;
using Cells = std::vector<Point>;
using Points = EngineTest;

TEST_F(Points, EqualPointsFindEachOtherInASet) {
    const std::unordered_set<Point> set{{2, 3}};
    // Hash and equality look at column and row alone, so the value 9 does not matter.
    EXPECT_TRUE(set.contains(PointWithValue(2, 3, 9)));
    EXPECT_FALSE(set.contains({3, 2}));
}

TEST_F(Points, RecordsKeepTheirStoredForm) {
    EXPECT_EQ(ToJson(PointWithValue(1, 2, 3)), R"({"Col":1,"Row":2,"Value":3})");
    EXPECT_EQ(ToJson(ListVector2{{{5, 1.25F}}}), R"({"list":[{"x":5.0,"y":1.25}]})");
}

TEST_F(Points, NeighboursComeInOrderAndStayInsideTheGrid) {
    EXPECT_EQ(Point(1, 1).GetAdjacents(3), (Cells{{0, 1}, {2, 1}, {1, 0}, {1, 2}}));
    EXPECT_EQ(Point(0, 0).GetAroundPoints(3, 3), (Cells{{0, 1}, {1, 1}, {1, 0}}));
    // An odd row sits half a cell to the right, so its neighbours above and below have the same
    // column or one more. For the even row in the next check it is the same column or one less.
    EXPECT_EQ(Point(2, 1).GetHorizonalHexaAdjacents(3, 3), (Cells{{1, 1}, {2, 0}, {2, 2}}));
    EXPECT_EQ(Point(1, 0).GetHorizonalHexaAdjacents(3, 3), (Cells{{0, 0}, {2, 0}, {1, 1}, {0, 1}}));
    // In the vertical layout the odd columns are shifted upwards instead, so the side neighbours
    // of (1, 1) are in rows 1 and 2.
    EXPECT_EQ(Point(1, 1).GetVerticalHexaAdjacents(3, 3),
              (Cells{{1, 0}, {1, 2}, {0, 2}, {2, 2}, {0, 1}, {2, 1}}));

    Grid<bool> walls(3, 3);
    walls(1, 0) = true;
    // A marked cell is a wall here and drops out. In the next check the predicate keeps the marked
    // cells, so the same grid has the opposite effect.
    EXPECT_EQ(Point(0, 0).GetAdjacents(Grid<int>(3, 3), walls), (Cells{{0, 1}}));
    EXPECT_EQ(Point(0, 1).GetTriangleAdjacents(walls, std::identity()), (Cells{{1, 0}}));
}

TEST_F(Points, AHexagonHoldsTheCellsWithinReachOfItsCentre) {
    using MyArrayExtensions::MyPoints;
    EXPECT_EQ(Point::CreateIsoscelesHexangonMap(1), Grid<bool>(1, 1, true));
    // Size 2 is a centre with one ring in a 3 by 3 grid. The middle row is shifted right, which
    // puts the two corners in column 0 out of reach.
    EXPECT_EQ(MyPoints(Point::CreateIsoscelesHexangonMap(2), std::logical_not()), (Cells{{0, 0}, {0, 2}}));
    // Three rings around the centre: 1 + 6 + 12 + 18 = 37.
    EXPECT_EQ(MyPoints(Point::CreateIsoscelesHexangonMap(4), std::identity()).size(), 37U);
    EXPECT_THROW(Point::CreateIsoscelesHexangonMap(0), ArgumentError);
}

TEST_F(Points, EachLayoutPlacesAndCentresItsCells) {
    const Vec2 gap(0.5F, 1);
    const struct {
        PointType type;
        Vec2 cell;
        Vec2 centring;
    } cases[] = {
        {PointType::Square, {2.5F, 9}, {-3.75F, -3}},
        {PointType::HexaHorizontal, {3.5F, 8.19624F}, {-3.625F, -3.38158F}},
        {PointType::HexaVertical, {2.23208F, 10}, {-3.34812F, -4.25F}},
        {PointType::Triangle, {0.99F, 5.178F}, {-1.485F, -2.476F}},
    };
    for (const auto& [type, cell, centring] : cases) {
        EXPECT_THAT(Point(1, 3).GetPos(type, 2, gap), IsAt(cell.x, cell.y));
        EXPECT_THAT(PointGetPosition::GetBoardCenteredPosition(type, Grid<int>(4, 3), 2, gap),
                    IsAt(centring.x, centring.y));
    }
    // A layout without a formula logs and falls back to the origin instead of throwing.
    EXPECT_THAT(Point(1, 3).GetPos(PointType{7}), IsAt(0, 0));
    EXPECT_THAT(TakeErrors(), ElementsAre("Not implement for this PointType : 7"));
}

TEST_F(Points, ThePlainPositionFollowsTheBoardSettings) {
    // With the starting settings, cell (0, 0) is at (-2, -2), which
    // ALineReachesFromOneCellToTheOther relies on as well.
    EXPECT_THAT(Point(0, 4).GetPos(), IsAt(-2, 2));
    *Point::TotalCols = 2;
    *Point::PointSize = 2;
    // Two columns have their middle between them, so column 0 is half a column to the left: -0.5 *
    // 2 = -1.
    EXPECT_THAT(Point(0, 4).GetPos(PointType::Square), IsAt(-1, 4));
    EXPECT_FLOAT_EQ(GetDuration({0, 4}, {2, 0}, 0.1F), 0.25F);
}

TEST_F(Points, DirectionsAreReadFromOffsets) {
    EXPECT_EQ(Point::GetDirection({1, 1}, Point(1, 2)), TOP);
    // A diagonal gives NONE without a message, although ToPointDirection below does know
    // diagonals.
    EXPECT_EQ(Point::GetDirection({1, 1}, Point(2, 2)), NONE);
    // The argument is subtracted from the point: (1, 1) less (1, 2) is (0, -1), the bit of BOTTOM.
    // Swapping the two would turn the direction round.
    EXPECT_EQ(Point(1, 1).SubAsBitmask({1, 2}), 4);
    EXPECT_EQ(Point(1, 1).SubAsBitmask({0, 1}), 8);
    EXPECT_EQ(Point::WorldToDirectionPoint({5, -3}, {0, 0}, 2), Point(2, -2));
    EXPECT_EQ(ToPointDirection({-1, 1}), TOP_LEFT);

    EXPECT_EQ(ToPointDirection({2, 0}), NONE);
    EXPECT_FALSE(PointInDirection({}, TOP_RIGHT));
    EXPECT_THAT(TakeErrors(), ElementsAre("Undefined Direction", "direction it not valid"));
}

TEST_F(Points, DirectionsCombineAsBits) {
    using namespace MyArrayExtensions;
    // VERTICAL is TOP and BOTTOM together. Removing it clears TOP and does not mind that BOTTOM
    // was not set.
    EXPECT_EQ(Remove(Add(TOP, RIGHT), VERTICAL), RIGHT);
    EXPECT_TRUE(Contain(TOP_RIGHT, TOP));
    EXPECT_FALSE(Contain(TOP_RIGHT, VERTICAL));
    // One shared bit is enough for NotNull, here TOP, whereas Contain asks for all of them.
    EXPECT_TRUE(NotNull(TOP_RIGHT, VERTICAL));
    EXPECT_FALSE(NotNull(TOP_RIGHT, BOTTOM_LEFT));
}

TEST_F(Points, MasksAndCellsTurnByQuarters) {
    const int masks[] = {3, 9, 12, 6, 3};
    const int indices[] = {1, 3, 7, 5, 1};
    // The angle counts quarter turns, and the fourth leads back to the start. Index 1 of a 3 by 3
    // grid is (1, 0); it turns clockwise through (0, 1), (1, 2) and (2, 1).
    for (int angle = 0; angle <= 4; ++angle) {
        EXPECT_EQ(RotateBitmask(3, angle), masks[angle]);
        EXPECT_EQ(RotateIndex(1, angle, 3), indices[angle]);
    }
    EXPECT_THROW(RotateBitmask(256, 1), ArgumentOutOfRangeError);

    Point point(1, 2);
    Rotate90(point, 5);
    // Five turns equal one and give (2, -1). A negative count does not turn back: it leaves the
    // point as it is.
    Rotate90(point, -1);
    EXPECT_EQ(point, Point(2, -1));
}

TEST_F(Points, IsEvenFollowsAChequerboardExceptLeftOfTheOrigin) {
    EXPECT_TRUE(IsEven(Point(1, 1)));
    EXPECT_TRUE(IsEven(Point(2, 0)));
    EXPECT_FALSE(IsEven(Point(1, 0)));
    // By its colour this cell would match (1, 1), but a negative odd column is told apart from a
    // positive one.
    EXPECT_FALSE(IsEven(Point(-1, 1)));
}

TEST_F(Points, TheClosestMustBeStrictlyWithinReach) {
    const std::vector<std::pair<Point, Vec3>> places{
        {{0, 0}, {3, 0, 0}}, {{1, 0}, {0, 0, 2}}, {{2, 0}, {0, 2, 0}}};
    // The last two places are both 2 away, so the earlier one wins. A reach of exactly 2 finds
    // neither.
    EXPECT_EQ(ClosestPoint(places, {}, 5), Point(1, 0));
    EXPECT_FALSE(ClosestPoint(places, {}, 2));
}

TEST_F(Points, APathCrossesACellFromThePreviousSideToTheNext) {
    const Point centre(2, 2);
    const Point steps[] = {Point::Zero(), Point::Top(), Point::Right(), Point::Bottom(), Point::Left()};
    const auto neighbour = [&](Point step) {
        // A zero step stands for a missing neighbour, as at the start or the end of a path.
        return step == Point::Zero() ? std::nullopt : std::optional(centre + step);
    };
    for (const Point in : steps) {
        for (const Point out : steps) {
            const PointDirectionMove move = GetDirectionMove(centre, neighbour(in), neighbour(out));
            // Entering and leaving by the same side is no path, nor is having neither neighbour.
            // The message is taken inside the loop so that each pair is checked by itself.
            if (in == out) {
                EXPECT_EQ(move.GetDirection(), NONE);
                EXPECT_THAT(TakeErrors(), ElementsAre("Invalid input"));
            } else {
                // Positions are relative to the cell's centre: a path starts in the middle of the
                // side it enters by, or in the centre if there is no previous cell. Dividing by
                // 2.0 matters, since 1 / 2 in integers is 0.
                EXPECT_THAT(move.GetPos(0), IsAt(in.Col / 2.0, in.Row / 2.0));
                EXPECT_THAT(move.GetPos(1), IsAt(out.Col / 2.0, out.Row / 2.0));
            }
        }
    }
}

TEST_F(Points, ACornerBendsTowardsItsAnchor) {
    const PointDirectionMove move({2, 2}, BOTTOM_RIGHT, false, 0.2F);
    // The result fits a quadratic curve between the sides (0.5, 0) and (0, -0.5) with its anchor
    // at (0.2, -0.2): x = 0.25 * 0.5 + 0.5 * 0.2 = 0.225.
    EXPECT_THAT(move.GetPos(0.5F), IsAt(0.225, -0.225));
    EXPECT_EQ(move.GetSpeedRate(), 0.9F);
}

TEST_F(Points, ALineReachesFromOneCellToTheOther) {
    LoadScene(R"([{"name": "Line", "rect": {}}])");
    auto& line = Get<RectTransform>("Line");
    DrawLine(line, Point(0, 0), Point(3, 4));
    // Three columns and four rows apart make a length of 5, so the ends of the line are 2.5 to
    // either side of its middle.
    EXPECT_EQ(line.Size(), Vec2(5, 100));
    EXPECT_THAT(line.LocalToWorld({-2.5F, 0, 0}), IsAt(-2, -2));
    EXPECT_THAT(line.LocalToWorld({2.5F, 0, 0}), IsAt(1, 2));
}

}  // namespace
}  // namespace quoits

/*
 * Keeps a level as a flat list of bricks, which is searched by point or filtered by row, and turns
 * scores into stars. A stage hands out its stored bricks, first those on the board and then line
 * by line, while a classic level draws its rows at random. Stars depend on `Star3`, which is 0
 * until it is set from the number of plain bricks.
 */
#include "data/legacy_level.h"

#include <array>

#include "engine/reflect/describe.h"
#include "foundation/random_picks.h"

namespace quoits {
namespace {

/// Where an endless level begins.
constexpr int kFirstEndlessRow = 9;

/// A gap, and `count` squares in other columns.
std::vector<Brick> EndlessRow(Point gap, int count, int value) {
    // The gap's column is barred from the draw, which leaves eight of the nine columns for
    // squares.
    std::vector<Brick> bricks{{.Point = gap, .Special = Brick::kGap}};
    for (const int col :
         MyArrayExtensions::TakeRandomIndex(LegacyLevel::kColumns, count, std::array{gap.Col})) {
        bricks.push_back({.Point = {col, gap.Row}, .Mask = Brick::kSquare, .Value = value});
    }
    return bricks;
}

template <class Predicate>
std::vector<Brick> InRows(std::vector<Brick> bricks, Predicate isWanted) {
    // `bricks` is a copy, so erasing from it leaves the level's own list whole.
    std::erase_if(bricks, [&](const Brick& brick) { return !isWanted(brick.Point.Row); });
    return bricks;
}

}  // namespace

QUOITS_TYPE(Brick, void, Point, Mask, Value, Special);
QUOITS_TYPE(LegacyLevel, void, Col, Row, Bricks, Star3);
QUOITS_TYPE(ClassicLegacyLevel, LegacyLevel);
QUOITS_TYPE(Ball100LegacyLevel, LegacyLevel);
QUOITS_TYPE(LevelGame, void, Index);
QUOITS_TYPE(LevelGroup, void, save, ListLevel, Levels2).Operation<&LevelGroup::SetLevel>("SetLevel");

std::vector<Brick> LegacyLevel::GetStartBricks() const {
    return InRows(Bricks, [](int row) { return row < *Point::TotalRows - 1; });
}

std::vector<Brick> LegacyLevel::GetBricks(int row) const {
    return InRows(Bricks, [row](int own) { return own + 1 == row; });
}

Ball100LegacyLevel LegacyLevel::ToBall100() const {
    // `Star3` stays 0 here, and the caller sets it afterwards.
    Ball100LegacyLevel level;
    level.Col = Col;
    level.Row = Row;
    level.Bricks = Bricks;
    return level;
}

std::optional<Brick> LegacyLevel::operator[](Point point) const {
    const auto found = std::ranges::find(Bricks, point, &Brick::Point);
    return found != Bricks.end() ? std::optional(*found) : std::nullopt;
}

void LegacyLevel::Set(Point point, const Brick& brick) {
    const auto found = std::ranges::find(Bricks, point, &Brick::Point);
    // The whole brick is replaced, its `Point` included, so `brick.Point` must equal `point` for
    // later searches to find it there.
    if (found != Bricks.end()) {
        *found = brick;
    } else {
        Bricks.push_back(brick);
    }
}

void LegacyLevel::RemoveAt(Point point) {
    const auto found = std::ranges::find(Bricks, point, &Brick::Point);
    if (found != Bricks.end()) Bricks.erase(found);
}

int LegacyLevel::CountPlainBricks() const {
    return static_cast<int>(std::ranges::count(Bricks, 0, &Brick::Special));
}

int LegacyLevel::Star2() const {
    // Seven tenths, rounded down: 25 gives 17. The product is taken in 64 bits so that a large
    // `Star3` cannot overflow.
    return static_cast<int>(std::int64_t{Star3} * 7 / 10);
}

float LegacyLevel::GetFill(int score) const {
    return Star3 > 0 ? static_cast<float>(score) / static_cast<float>(Star3) : 0;
}

// With a `Star3` of 100, a score of 70 earns two stars, 69 one, and a negative score none. While
// `Star3` is 0, any score from 0 up earns three.
int LegacyLevel::CalStar(int score) const {
    if (score >= Star3) return 3;
    if (score >= Star2()) return 2;
    return score >= 0 ? 1 : 0;
}

std::vector<Brick> ClassicLegacyLevel::GetStartBricks() const {
    const Point gap{RandomRange(0, kColumns), kFirstEndlessRow};
    // The upper bound is excluded, so there are four to seven squares, each of value 1.
    return EndlessRow(gap, RandomRange(4, 8), 1);
}

std::vector<Brick> ClassicLegacyLevel::GetBricks(int row) const {
    // The last column has no weight, and so is never drawn.
    constexpr std::array kGapColumns{3, 4, 5, 6, 7, 8};
    // The weights add up to 31, so column 4 is drawn 8 times in 31.
    constexpr std::array kGapWeights{5, 8, 8, 5, 5};
    constexpr std::array kMasks{3, 6, 9, 12, Brick::kSquare};
    // A full square comes up 15 times in 23, and each of the four halves 2 times in 23.
    constexpr std::array kMaskWeights{2, 2, 2, 2, 15};

    const Point gap{VarnExtensions::TakeByWeight(kGapColumns, kGapWeights), row - 1};
    std::vector<Brick> bricks = EndlessRow(gap, RandomRange(4, 6), row - kFirstEndlessRow);
    for (Brick& brick : bricks) {
        // The gap must keep its mask of 0, as it has no body.
        if (brick.Special == 0) brick.Mask = VarnExtensions::TakeByWeight(kMasks, kMaskWeights);
    }
    return bricks;
}

void LevelGroup::SetLevel() {
    constexpr int kScorePerBrick = 25;
    // Ten plain bricks make a `Star3` of 250; gaps and special bricks add nothing.
    for (LegacyLevel& level : Levels2) level.Star3 = kScorePerBrick * level.CountPlainBricks();
}

}  // namespace quoits

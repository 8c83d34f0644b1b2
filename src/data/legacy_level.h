#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <boost/describe/enum.hpp>

#include "foundation/point.h"

// The campaign's levels: grids of bricks.

namespace quoits {

struct Brick {
    static constexpr int kSquare = 15;
    /// The `Special` of a gap in a row.
    static constexpr int kGap = 9;

    quoits::Point Point;
    /// Its shape, in four bits: all for a square, two neighbouring ones for a half, none for no body.
    int Mask = 0;
    int Value = 0;
    /// 0 for a plain brick.
    int Special = 0;

    Brick Clone() const { return *this; }
    bool operator==(const Brick&) const = default;
};

BOOST_DEFINE_ENUM_CLASS(LevelType, Stage, Classic, Ball100)

template <class T>
class ICloneable {
public:
    virtual ~ICloneable() = default;
    virtual std::unique_ptr<T> IClone() const = 0;
};

class ILevel {
public:
    virtual ~ILevel() = default;

    virtual quoits::LevelType LevelType() const = 0;
    /// Those on the board when play begins.
    virtual std::vector<Brick> GetStartBricks() const = 0;
    /// Those that come in as line number `row`: their own row is one less.
    virtual std::vector<Brick> GetBricks(int row) const = 0;
};

class Ball100LegacyLevel;

class LegacyLevel : public ICloneable<LegacyLevel>, public ILevel {
public:
    /// The width of every level text and of every endless row.
    static constexpr int kColumns = 9;

    int Col = 0;
    int Row = 0;
    std::vector<Brick> Bricks;
    /// The score that is worth three stars.
    int Star3 = 0;

    std::unique_ptr<LegacyLevel> IClone() const override { return std::make_unique<LegacyLevel>(*this); }
    quoits::LevelType LevelType() const override { return LevelType::Stage; }
    std::vector<Brick> GetStartBricks() const override;
    std::vector<Brick> GetBricks(int row) const override;

    LegacyLevel Clone() const { return *this; }
    /// The same size and bricks, without the score.
    Ball100LegacyLevel ToBall100() const;

    // These three concern the first brick at the point.
    std::optional<Brick> operator[](Point point) const;
    /// Appends `brick` when the point has none.
    void Set(Point point, const Brick& brick);
    void RemoveAt(Point point);

    int CountPlainBricks() const;
    int Star2() const;
    /// The share of `Star3` that `score` is; it may exceed 1.
    float GetFill(int score) const;
    int CalStar(int score) const;
};

/// Endless: every call draws a new row at random.
class ClassicLegacyLevel final : public LegacyLevel {
public:
    /// An empty one.
    std::unique_ptr<LegacyLevel> IClone() const override { return std::make_unique<ClassicLegacyLevel>(); }
    quoits::LevelType LevelType() const override { return LevelType::Classic; }
    std::vector<Brick> GetStartBricks() const override;
    std::vector<Brick> GetBricks(int row) const override;
};

class Ball100LegacyLevel final : public LegacyLevel {
public:
    std::unique_ptr<LegacyLevel> IClone() const override {
        return std::make_unique<Ball100LegacyLevel>(*this);
    }
    quoits::LevelType LevelType() const override { return LevelType::Ball100; }
};

struct LevelGame final : ICloneable<LevelGame> {
    int Index = 0;

    std::unique_ptr<LevelGame> IClone() const override { return std::make_unique<LevelGame>(*this); }
};

/// A settings asset of levels.
struct LevelGroup {
    std::string save;
    std::vector<LevelGame> ListLevel;
    std::vector<LegacyLevel> Levels2;

    /// Gives each level the `Star3` that its bricks are worth.
    void SetLevel();
};

}  // namespace quoits

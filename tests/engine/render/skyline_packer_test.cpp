/*
 * Places rectangles one after another in a `SkylinePacker` and checks the corners that it returns.
 * Heights count downwards from the top, and a rectangle that fits nowhere gives no corner. Two
 * tests trace exact corners; the third fills a larger area with a repeatable mix and marks every
 * cell to find overlaps.
 */
#include "engine/render/skyline_packer.h"

#include <gtest/gtest.h>

namespace quoits {
namespace {

struct Placing {
    Vec2Int size;
    std::optional<Vec2Int> corner;
};

TEST(SkylinePackerTest, EachPlaceIsAsHighUpAsItCanGo) {
    SkylinePacker packer({100, 40});
    for (const auto& [size, corner] : std::vector<Placing>{
             {{60, 20}, Vec2Int(0, 0)},
             {{40, 10}, Vec2Int(60, 0)},
             {{30, 10}, Vec2Int(60, 10)},
             {{20, 5}, Vec2Int(0, 20)},
             {{40, 5}, Vec2Int(20, 20)},
             {{10, 30}, Vec2Int(90, 10)},
             {{100, 10}, std::nullopt},
             {{101, 1}, std::nullopt},
             {{5, 5}, Vec2Int(60, 20)},
         }) {
        EXPECT_EQ(packer.Place(size), corner) << size.x << " by " << size.y;
    }
}

TEST(SkylinePackerTest, ATallNarrowPlaceTakesOnlyItsColumn) {
    SkylinePacker packer({100, 50});
    ASSERT_EQ(packer.Place({10, 50}), Vec2Int(0, 0));
    for (int row = 0; row < 5; ++row) EXPECT_EQ(packer.Place({90, 10}), Vec2Int(10, 10 * row));
    EXPECT_EQ(packer.Place({1, 1}), std::nullopt);
}

TEST(SkylinePackerTest, AMixOfShapesFillsMostOfTheRectangleWithoutOverlapping) {
    const Vec2Int side{512, 256};
    SkylinePacker packer(side);
    std::vector<char> taken(static_cast<std::size_t>(side.x * side.y));
    std::uint32_t seed = 7;
    const auto next = [&seed](int limit) {
        // A fixed seed gives the same sizes on every run. The result lies between 3 and `limit` +
        // 2.
        seed = seed * 1664525 + 1013904223;
        return 3 + static_cast<int>(seed >> 8) % limit;
    };
    int filled = 0;
    for (int i = 0; i < 1000; ++i) {
        // Mostly small, now and then long or tall, as glyphs, rings and bars come.
        const Vec2Int size = i % 9 == 0 ? Vec2Int{next(12), next(120)} : Vec2Int{next(60), next(40)};
        const std::optional<Vec2Int> corner = packer.Place(size);
        if (!corner) break;
        // Holds just when the far corner lies within the area on both axes.
        ASSERT_EQ(glm::max(*corner + size, side), side);
        for (int y = corner->y; y < corner->y + size.y; ++y) {
            for (int x = corner->x; x < corner->x + size.x; ++x) {
                // `exchange` marks the cell and returns its former mark, so a second visit fails.
                ASSERT_FALSE(std::exchange(taken[y * side.x + x], 1)) << x << ", " << y;
            }
        }
        filled += size.x * size.y;
    }
    RecordProperty("filled", filled);
    // At least 80 percent, over 104,857 of 131,072 cells, must be covered before the first
    // refusal.
    EXPECT_GT(filled, side.x * side.y * 8 / 10) << filled;
}

}  // namespace
}  // namespace quoits

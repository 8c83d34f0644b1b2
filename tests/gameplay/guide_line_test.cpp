/*
 * Draws paths through a GuideLine loaded from a small scene and checks where the dots land, how
 * many are kept between calls, and that a spacing of zero raises an error.
 */
#include "gameplay/guide_line.h"

#include "engine/base/error.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace quoits {
namespace {

using testing::ElementsAre;

using GuideLineTest = EngineTest;

TEST_F(GuideLineTest, DotsFollowThePathToItsEndAndAreReused) {
    AddAsset("templates/dot.json", R"({"name": "Dot", "components": {"GuidLineItem": {}}})");
    LoadScene(R"([{"name": "Line", "components": {
        "GuideLine": {"ItemPrefab": "@templates/dot", "ItemsParent": ".", "ItemDistance": 1.5}}}])");
    auto& line = Get<GuideLine>("Line");
    const auto draw = [&](std::vector<Vec2> path) {
        line.DrawLine(std::move(path));
        std::vector<Vec3> dots;
        for (const auto& dot : line.Object().GetComponentsInChildren<GuidLineItem>()) {
            dots.push_back(dot->GetTransform().Position());
        }
        return dots;
    };

    // The path is 4 long, so dots fall 1.5 and 3 along it, at (1.5, 0) and (2, 1), and the end at
    // 4 gets its own.
    EXPECT_THAT(draw({{0, 0}, {2, 0}, {2, 2}}), ElementsAre(IsAt(1.5, 0), IsAt(2, 1), IsAt(2, 2)));
    EXPECT_THAT(draw({{1, 1}, {1, 1}}), ElementsAre(IsAt(1, 1)));
    // The shorter path showed one dot, yet the three made for the longer one are still held.
    EXPECT_EQ(line.Items.size(), 3U);

    line.ItemDistance = 0;
    EXPECT_THROW(draw({{0, 0}, {1, 0}}), Error);
}

}  // namespace
}  // namespace quoits

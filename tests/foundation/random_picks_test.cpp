/*
 * Tests the random helpers in two ways: outcomes that must hold on every draw are compared
 * exactly, and odds are measured over many draws and compared with a tolerance. ShareOf does the
 * counting for both. The remaining checks settle what comes back when the weights or the list
 * allow no proper pick, where some helpers throw, some log and some return fewer items.
 */
#include "foundation/random_picks.h"

#include <set>

#include "engine/reflect/json.h"
#include "foundation/item_drops.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using namespace VarnExtensions;
using testing::ElementsAre;
using testing::Field;
using testing::UnorderedElementsAre;
using RandomPicks = EngineTest;

template <class Trial>
double ShareOf(Trial trial, int tries = 4000) {
    // A fair share of 0.75 over 4000 tries strays by about 0.007, so the tolerance of 0.03 used
    // below leaves more than four times that. Fewer tries would need a wider one.
    int hits = 0;
    for (int i = 0; i < tries; ++i) hits += trial() ? 1 : 0;
    return static_cast<double>(hits) / tries;
}

TEST_F(RandomPicks, ShufflesInTheSameInstantReachEveryOrder) {
    std::set<std::vector<int>> orders;
    // No frame passes between the calls, so a generator seeded from the time on each call would
    // repeat itself. A hundred shuffles of three practically always show all 3! = 6 orders.
    for (int i = 0; i < 100; ++i) orders.insert(ShuffledIndexList(3));
    EXPECT_EQ(orders.size(), 6U);
    for (const auto& order : orders) EXPECT_THAT(order, UnorderedElementsAre(0, 1, 2));
}

TEST_F(RandomPicks, OddsFollowTheWeights) {
    const std::array letters{'a', 'b', 'c', 'd'};
    // There may be fewer weights than items: 'd' has none and is not picked. More weights than
    // items throw, as the next test shows.
    EXPECT_EQ(ShareOf([&] { return TakeByWeight(letters, std::array{0, 5, 0}) == 'b'; }), 1);
    EXPECT_NEAR(ShareOf([&] { return TakeByWeight(letters, std::array{0.1F, 0.3F}) == 'b'; }), 0.75, 0.03);

    struct Prize {
        // Without separate weights, the pick is weighted by this field of the items.
        int parameter;
    };
    const std::vector<Prize> prizes{{10}, {30}};
    int index = -1;
    // The pick stores its position in index before && reads it, so both must point to the second
    // prize: 30 / 40 = 0.75.
    EXPECT_NEAR(ShareOf([&] { return TakeByWeight(prizes, index).parameter == 30 && index == 1; }), 0.75,
                0.03);
    // A lone item is picked even with a weight of 0.
    EXPECT_EQ(TakeByWeight(std::vector<Prize>{{0}}).parameter, 0);
}

TEST_F(RandomPicks, WeightsThatGiveNoPickAreLogged) {
    const std::array letters{'a', 'b'};
    // With nothing to pick, integer weights log and throw, whereas float weights log and return
    // the first item.
    EXPECT_THROW(TakeByWeight(letters, std::array{0, 0}), IndexError);
    EXPECT_EQ(TakeByWeight(letters, std::array{0.0F, 0.0F}), 'a');
    EXPECT_THAT(TakeErrors(), ElementsAre("Error:GetByWeight", "Error"));
    EXPECT_THROW(TakeByWeight(letters, std::array{1, 1, 1}), ArgumentError);
}

TEST_F(RandomPicks, AUniquePickEndsWhenNothingOfWeightIsLeft) {
    const auto drops = FromJson<std::vector<ItemDropWeight>>(
        R"([{"Weight":9,"ItemType":1},{"Weight":0,"ItemType":2},{"Weight":1,"ItemType":3}])");
    const auto bothWeighted = UnorderedElementsAre(Field(&ItemDropWeight::ItemType, ItemType::Gold),
                                                   Field(&ItemDropWeight::ItemType, ItemType::Rocket));
    // Three are wanted but one weighs 0, so the result holds two and nothing is logged. Asking for
    // more than the list holds logs and then gives the same two.
    EXPECT_THAT(TakeUniqueByWeight(drops, 3), bothWeighted);
    EXPECT_THAT(TakeUniqueByWeight(drops, 4), bothWeighted);
    EXPECT_THAT(TakeErrors(), ElementsAre("take > arrs.Count"));
    // A list of one comes back whole, although none was asked for and its weight is 0.
    EXPECT_EQ(TakeUniqueByWeight(std::vector{drops[1]}, 0).size(), 1U);
}

TEST_F(RandomPicks, PicksWithoutRepetitionStayWithinTheList) {
    const std::vector list{1, 2, 3, 4, 5};
    EXPECT_THAT(TakeRandom(list, 5), testing::UnorderedElementsAreArray(list));
    // Positions 0 and 4 are excluded. Asking for 9 returns the three that remain, while TakeRandom
    // below throws when asked for too many.
    EXPECT_THAT(MyArrayExtensions::TakeRandomIndex(list, 9, std::array{0, 4}), UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(MyArrayExtensions::TakeRandomIndex(list, 2).size(), 2U);

    EXPECT_THROW(TakeRandom(std::vector<int>()), IndexError);
    EXPECT_THROW(TakeRandom(list, 6), IndexError);
    EXPECT_THAT(TakeErrors(), ElementsAre("Out of Array"));
}

TEST_F(RandomPicks, CertaintiesAreCertain) {
    // A wrong comparison at the limits fails just on a rare extreme draw, so these run far more
    // often than the other odds.
    constexpr int kTries = 100'000;
    EXPECT_EQ(ShareOf([] { return GetByRate(0); }, kTries), 0);
    EXPECT_EQ(ShareOf([] { return GetByRate(1); }, kTries), 1);
    EXPECT_TRUE(GetByRate(1e9F));
    EXPECT_EQ(ShareOf([] { return RandomToInt(2) == 2; }, kTries), 1);
}

TEST_F(RandomPicks, FractionsAreOdds) {
    EXPECT_NEAR(ShareOf([] { return GetByRate(0.25F); }), 0.25, 0.03);
    // -2.75 lies three quarters of the way from -2 to -3, so -2 is due a quarter of the time.
    EXPECT_NEAR(ShareOf([] { return RandomToInt(-2.75F) == -2; }), 0.25, 0.03);
    const ItemDropGroup group{.Gold = 1, .Gold2 = 2};
    EXPECT_NEAR(ShareOf([&] { return group.GetGold() == 2; }), 0.5, 0.03);
}

TEST_F(RandomPicks, AnOffsetBetweenTwoRangesFallsInEachQuadrantAlike) {
    // Both coordinates are 2 to 3 away from zero with a sign of their own, which makes four
    // equally likely squares. This is the one on the upper left.
    const auto inSecondQuadrant = [] { return Rect{{-3, 2}, {-2, 3}}.Contains(GetRandomRangeVector2(2, 3)); };
    EXPECT_NEAR(ShareOf(inSecondQuadrant), 0.25, 0.03);
}

}  // namespace
}  // namespace quoits

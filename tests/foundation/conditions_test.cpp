/*
 * Checks how a condition compares a value with one or more others, for integers and floats alike.
 * A condition that has no test for its type yields false and logs an error, which is why the
 * engine fixture is used.
 */
#include "foundation/conditions.h"

#include <limits>

#include "support/engine_test.h"

namespace quoits {
namespace {

using enum MyEnumCondition;
using VarnExtensions::Compare;
using Conditions = EngineTest;

TEST_F(Conditions, OrderIsTestedAlikeForIntegersAndFloats) {
    const struct {
        MyEnumCondition condition;
        std::array<bool, 3> belowAtAbove;
    } cases[] = {
        {Greater, {false, false, true}}, {GreaterOrEqual, {false, true, true}},
        {Equal, {false, true, false}},   {LessOrEqual, {true, true, false}},
        {Less, {true, false, false}},
    };
    for (const auto& [condition, holds] : cases) {
        for (int a = 0; a < 3; ++a) {
            // The values 0, 1 and 2 lie below, at and above 1, matching the three columns.
            EXPECT_EQ(Compare(condition, a, 1, 0), holds[a]);
            EXPECT_EQ(Compare(condition, static_cast<float>(a), 1.0F), holds[a]);
        }
    }
}

TEST_F(Conditions, ModKeepsTheSignAndSurvivesAnyParameter) {
    EXPECT_TRUE(Compare(Mod, 7, 1, 3));
    EXPECT_FALSE(Compare(Mod, 7, 2, 3));
    // The remainder takes the sign of the value, so -7 leaves -1 and not 2.
    EXPECT_TRUE(Compare(Mod, -7, -1, 3));
    EXPECT_TRUE(Compare(Mod, 7, 7, 0));
    // The plain expression overflows for this pair in C++, so it needs separate handling; the
    // remainder is 0.
    EXPECT_TRUE(Compare(Mod, std::numeric_limits<int>::min(), 0, -1));
}

TEST_F(Conditions, AnyOfTheOtherValuesMaySatisfyIt) {
    EXPECT_TRUE(Compare(Equal, 3, 5, 0, std::array{4, 3}));
    // The main value still counts when further ones are given.
    EXPECT_TRUE(Compare(Equal, 3, 3, 0, std::array{4}));
    EXPECT_FALSE(Compare(Equal, 3, 5, 0, std::array{4}));
}

TEST_F(Conditions, OneWithoutATestIsLoggedForEachValueTried) {
    EXPECT_FALSE(Compare(Match, 1, 1, 0, std::array{1, 2}));
    // Three errors: one for the main value and one for each of the two others.
    EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(std::vector<std::string>(3, "Condition not valid")));
    EXPECT_FALSE(Compare(Mod, 1.0F, 1.0F));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Condition not valid"));
}

}  // namespace
}  // namespace quoits

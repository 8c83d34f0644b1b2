/*
 * Checks the list helpers for adding, searching, counting and joining, and the JSON form of a
 * tower, mostly at their edges: duplicates, no match and empty lists.
 */
#include "foundation/collections.h"

#include <gmock/gmock.h>

#include "engine/reflect/json.h"

namespace quoits {
namespace {

using namespace CollectionUtils;
using namespace MyArrayExtensions;

bool IsOddNumber(int number) {
    // Compares with 0 because the remainder of a negative odd number is -1 in C++.
    return number % 2 != 0;
}

TEST(Collections, AddRangeDistinctTriesEveryValue) {
    std::vector list{1, 3};
    // The result is false because 3 is already there, yet 4 is still added.
    EXPECT_FALSE(AddRangeDistinct(list, {3, 4}));
    EXPECT_TRUE(AddRangeDistinct(list, {5}));
    // By last digit 14 equals the 4 in the list, so it is left out.
    EXPECT_FALSE(AddDistinct(list, 14, [](int a, int b) { return a % 10 == b % 10; }));
    EXPECT_THAT(list, testing::ElementsAre(1, 3, 4, 5));
}

TEST(Collections, SearchesGiveTheFirstMatch) {
    const std::vector list{2, 5, 7, 5};
    EXPECT_EQ(IndexOf(list, 5), 1);
    EXPECT_EQ(IndexOf(list, 9), -1);
    EXPECT_EQ(IndexOf(list, IsOddNumber), 1);
    // Both tests must hold: 5 and 5 count, 7 is odd but not below 7.
    EXPECT_EQ(MyCount(list, IsOddNumber, [](int number) { return number < 7; }), 2);
    EXPECT_FALSE(MyAll(list, IsOddNumber));
    EXPECT_TRUE(MyAll(std::vector<int>(), IsOddNumber));
}

TEST(Collections, ListsAreJoinedWithoutATrailingComma) {
    EXPECT_EQ(ConvertToString(std::vector{1, 2}, "ids"), "ids:1,2");
    EXPECT_EQ(toJoinString(std::vector<std::string>()), "");
}

TEST(Collections, ATowerIsStoredAsItsValues) {
    EXPECT_EQ(ToJson(ArrayInt(1, 2, 0, 0)), R"({"values":[1,2,0,0]})");
}

}  // namespace
}  // namespace quoits

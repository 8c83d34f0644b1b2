/*
 * Fixes the edge cases of the integer arithmetic and of the comma-separated text formats. Results
 * are compared exactly, as saved text has to survive reading and writing. Malformed text throws,
 * and the kind of error tells what was wrong with it.
 */
#include "foundation/numbers.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "foundation/product_lists.h"

namespace quoits {
namespace {

using namespace VarnExtensions;
using testing::ElementsAre;
using testing::Pair;

TEST(Numbers, PowWrapsAndIsOneForNoFactors) {
    EXPECT_EQ(Pow(3, 4), 81);
    EXPECT_EQ(Pow(-2, 5), -32);
    // An exponent below zero multiplies nothing and leaves 1. The next power, 2 to the 32nd, needs
    // a 33rd bit and wraps to 0.
    EXPECT_EQ(Pow(2, -3), 1);
    EXPECT_EQ(Pow(2, 32), 0);
}

TEST(Numbers, DigitsAndDecimalsAreCutTowardsZero) {
    // Places count from the right, starting at 0. A place beyond the number reads 0, and a
    // negative number gives a negative digit.
    EXPECT_EQ(GetNumberAtPlace(1234, 2), 2);
    EXPECT_EQ(GetNumberAtPlace(1234, 4), 0);
    EXPECT_EQ(GetNumberAtPlace(-1234, 1), -3);
    EXPECT_THROW(GetNumberAtPlace(1, 32), ArgumentOutOfRangeError);
    EXPECT_EQ(Truncate(1.239F, 2), 1.23F);
    EXPECT_EQ(Truncate(-1.239F, 2), -1.23F);
}

TEST(Numbers, ListsAndMapsAreReadFromText) {
    EXPECT_EQ(ToString(ListIntFromString("1,-2,3")), "1,-2,3");
    EXPECT_EQ(ToString(ListFloatFromString("0.1,2")), "0.1,2");
    EXPECT_THAT(DictFloatFromString("2:0.5,1:10"), ElementsAre(Pair(1, 10.0F), Pair(2, 0.5F)));

    EXPECT_THROW(ListIntFromString(""), FormatError);
    // A trailing comma leaves an empty last entry, which is an error rather than being skipped.
    EXPECT_THROW(ListIntFromString("1,"), FormatError);
    EXPECT_THROW(DictIntFromString("1:10,2"), IndexError);
    EXPECT_THROW(DictIntFromString("1:10,1:20"), DuplicateKeyError);
}

struct ListedGoods {
    // Holds the kind of the goods, whatever its name says; the amount is the next field.
    enum class Kind {} quantity;
    int amount;
    int index;
};

TEST(ProductLists, MergeAddsByKindAndIndexAndAppendsTheRest) {
    // The text is read in threes of kind, amount and index, and the incomplete "2,5" at the end is
    // dropped.
    auto list = MyGameExtensions::ListProductFromString<ListedGoods>("1,10,0,1,7,3,2,5");
    // Kind 1 with index 0 grows to 10 + 5 = 15, while index 3 keeps its 7. Kind 2 is new: its
    // first entry is appended and the second adds to that one, 1 + 2 = 3.
    Merge(list, MyGameExtensions::ListProductFromString<ListedGoods>("1,5,0,2,1,0,2,2,0"));
    EXPECT_EQ(MyGameExtensions::ListProductToString(list), "1,15,0,1,7,3,2,3,0");
}

}  // namespace
}  // namespace quoits

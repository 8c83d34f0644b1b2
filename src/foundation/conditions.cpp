/*
 * Decides whether a condition holds between two numbers, or between one number and several. The
 * list overload asks the integer overload about one value at a time and stops at the first that
 * holds. The integer overload works out `Mod` itself and leaves the other conditions to the switch
 * that it shares with the float overload.
 */
#include "foundation/conditions.h"

#include <algorithm>

#include "engine/base/log.h"

namespace quoits::VarnExtensions {
namespace {

template <class T>
bool CompareOrder(MyEnumCondition condition, T a, T b) {
    switch (condition) {
        case MyEnumCondition::Greater: return a > b;
        case MyEnumCondition::GreaterOrEqual: return a >= b;
        case MyEnumCondition::Equal: return a == b;
        case MyEnumCondition::LessOrEqual: return a <= b;
        case MyEnumCondition::Less: return a < b;
        default: Log::Error("Condition not valid"); return false;
    }
}

// The sign follows `value`, as `%` has it: -7 by 3 leaves -1, so a `Mod` test of -7 against 2 does
// not hold.
int Remainder(int value, int divisor) {
    if (divisor == 0) return value;
    // The processor traps on the least integer divided by -1.
    return divisor == -1 ? 0 : value % divisor;
}

}  // namespace

bool Compare(MyEnumCondition condition, float a, float b) {
    return CompareOrder(condition, a, b);
}

bool Compare(MyEnumCondition condition, int a, int b, int parameter) {
    return condition == MyEnumCondition::Mod ? Remainder(a, parameter) == b : CompareOrder(condition, a, b);
}

bool Compare(MyEnumCondition condition, int a, int b, int parameter, std::span<const int> otherValues) {
    const auto holdsFor = [&](int value) { return Compare(condition, a, value, parameter); };
    return std::ranges::any_of(otherValues, holdsFor) || holdsFor(b);
}

}  // namespace quoits::VarnExtensions

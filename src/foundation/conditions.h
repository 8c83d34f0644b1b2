#pragma once

#include <span>

#include <boost/describe/enum.hpp>

namespace quoits {

enum class MyEnumCondition {
    Greater,
    GreaterOrEqual,
    Equal,
    LessOrEqual,
    Less,
    True,
    False,
    NotNull,
    Null,
    Match,
    Mod,
    DivideFloorToInt,
};
BOOST_DESCRIBE_ENUM(MyEnumCondition, Greater, GreaterOrEqual, Equal, LessOrEqual, Less, True, False, NotNull,
                    Null, Match, Mod, DivideFloorToInt)

namespace VarnExtensions {

/// Serves `Greater` to `Less`; any other condition is logged and does not hold.
bool Compare(MyEnumCondition condition, float a, float b);

/// Also serves `Mod`: the remainder of `a` by `parameter` is `b`. A parameter of 0 leaves `a` whole.
bool Compare(MyEnumCondition condition, int a, int b, int parameter);

/// Whether the condition holds between `a` and any of `otherValues`, or else between `a` and `b`.
bool Compare(MyEnumCondition condition, int a, int b, int parameter, std::span<const int> otherValues);

}  // namespace VarnExtensions
}  // namespace quoits

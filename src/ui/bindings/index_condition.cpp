/*
 * Decides whether an index meets a condition, testing the excluded inputs first.
 */
#include "ui/bindings/index_condition.h"

#include <algorithm>

#include "engine/reflect/describe.h"

namespace quoits {

QUOITS_TYPE(IndexCondition, void, Value, Reverse, MyEnumCondition, Parameter, OtherValues, ExceptInputs);
QUOITS_TYPE(IndexConditionSprireItem, IndexCondition, Sprite);
QUOITS_TYPE(ColorCondition, void, Below, Color);

bool IndexCondition::Valid(int index) const {
    if (std::ranges::count(ExceptInputs, index) > 0) return false;
    // With Reverse set, a comparison that holds gives false and one that fails gives true.
    return VarnExtensions::Compare(MyEnumCondition, index, Value, Parameter, OtherValues) != Reverse;
}

}  // namespace quoits

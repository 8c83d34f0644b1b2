#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "foundation/conditions.h"

namespace quoits {

struct IndexCondition {
    int Value = 0;
    bool Reverse = false;
    quoits::MyEnumCondition MyEnumCondition = MyEnumCondition::Greater;
    /// The modulus of `Mod`.
    int Parameter = 0;
    /// Tried as well as `Value`.
    std::vector<int> OtherValues;
    /// Never valid, whatever `Reverse` says.
    std::vector<int> ExceptInputs;

    bool Valid(int index) const;
};

struct IndexConditionSprireItem : IndexCondition {
    quoits::Sprite Sprite;
};

/// A row of a table of colours by threshold.
struct ColorCondition {
    int Below = 0;
    quoits::Color Color;
};

}  // namespace quoits

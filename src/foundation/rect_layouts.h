#pragma once

#include <vector>

#include "engine/math/math.h"

namespace quoits {

class RectTransform;

/// The layout of an interface rectangle, to be put back later or given to another.
struct RectCopy {
    Vec2 AnchorPosition;
    /// The `sizeDelta`.
    Vec2 Size;
    Vec2 AnchorMin;
    Vec2 AnchorMax;
    Vec2 Pivot;

    static RectCopy Copy(const RectTransform& rect);
    void Apply(RectTransform& rect) const;

    bool operator==(const RectCopy&) const = default;
};

/// How a custom grid spreads its items.
struct CustomGridSplit {
    /// How many items each row holds.
    std::vector<int> ItemInRows;
};

}  // namespace quoits

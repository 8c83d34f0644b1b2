#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace quoits {

/// Hands out places in a rectangle, side by side on shelves of similar height. Nothing is ever given back.
class ShelfPacker {
public:
    explicit ShelfPacker(Vec2Int size = {0, 0}) : _size(size) {}

    Vec2Int Size() const { return _size; }

    /// The place's top left; none when there is no room.
    std::optional<Vec2Int> Place(Vec2Int size);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Vec2Int _size;
    int _top = 0;
    std::vector<Shelf> _shelves;
};

}  // namespace quoits

#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace quoits {

/// Hands out places in a rectangle, each as high up as it will go. What has been handed out is a skyline,
/// hanging from the top: a tall, narrow place costs only its own column, so rectangles of every shape pack
/// closely in the order they come. Nothing is ever given back.
class SkylinePacker {
public:
    explicit SkylinePacker(Vec2Int size = {0, 0});

    Vec2Int Size() const { return _size; }

    /// The place's top left; none when there is no room.
    std::optional<Vec2Int> Place(Vec2Int size);

private:
    /// Columns from `x` to the next one's are taken down to `bottom`.
    struct Step {
        int x = 0;
        int bottom = 0;
    };

    Vec2Int _size;
    /// From left to right; the first is at 0.
    std::vector<Step> _steps;
};

}  // namespace quoits

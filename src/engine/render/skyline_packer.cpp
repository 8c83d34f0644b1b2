#include "engine/render/skyline_packer.h"

#include <algorithm>

namespace quoits {

SkylinePacker::SkylinePacker(Vec2Int size) : _size(size), _steps{{0, 0}} {}

std::optional<Vec2Int> SkylinePacker::Place(Vec2Int size) {
    // The place starts where a step does, at the lowest bottom of those that it spans, and the one whose own
    // bottom ends highest wins: that keeps the skyline low and even.
    std::optional<Vec2Int> best;
    for (auto step = _steps.begin(); step != _steps.end() && step->x + size.x <= _size.x; ++step) {
        int top = 0;
        for (auto under = step; under != _steps.end() && under->x < step->x + size.x; ++under)
            top = std::max(top, under->bottom);
        if (top + size.y <= _size.y && (!best || top < best->y)) best = Vec2Int(step->x, top);
    }
    if (!best) return std::nullopt;

    // The steps under the place give way to one, and the columns beyond its right edge keep their bottom.
    const int right = best->x + size.x;
    const auto byX = [](const Step& step, int x) { return step.x < x; };
    const auto first = std::lower_bound(_steps.begin(), _steps.end(), best->x, byX) - _steps.begin();
    auto beyond = std::lower_bound(_steps.begin(), _steps.end(), right, byX);
    if (right < _size.x && (beyond == _steps.end() || beyond->x > right))
        beyond = _steps.insert(beyond, {right, std::prev(beyond)->bottom});
    _steps.erase(_steps.begin() + first + 1, beyond);
    _steps[first].bottom = best->y + size.y;
    return best;
}

}  // namespace quoits

/*
 * Puts each rectangle on the least high shelf that takes it, or opens a new shelf below when that
 * would waste too much height.
 */
#include "engine/render/shelf_packer.h"

namespace quoits {

std::optional<Vec2Int> ShelfPacker::Place(Vec2Int size) {
    constexpr int kHeightStep = 8;
    if (size.x > _size.x) return std::nullopt;

    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = size.y <= shelf.height && size.x <= _size.x - shelf.used;
        if (fits && (best == nullptr || shelf.height < best->height)) best = &shelf;
    }
    const int height = (size.y + kHeightStep - 1) / kHeightStep * kHeightStep;
    // A height of 20 rounds up to 24, so a shelf above 36 is passed over, unless no new one fits.
    const bool wantsNewShelf = best == nullptr || best->height > height * 3 / 2;
    if (wantsNewShelf && height <= _size.y - _top) {
        best = &_shelves.emplace_back(Shelf{_top, height});
        _top += height;
    }
    if (best == nullptr) return std::nullopt;

    const Vec2Int corner{best->used, best->y};
    best->used += size.x;
    return corner;
}

}  // namespace quoits

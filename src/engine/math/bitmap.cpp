/*
 * Checks sizes and coordinates for `Bitmap`, raising before any pixel is allocated or reached.
 */
#include "engine/math/bitmap.h"

#include "engine/base/error.h"

namespace quoits {

Bitmap::Bitmap(Vec2Int size, Pixel fill) : _size(size) {
    if (std::min(size.x, size.y) < 0 || std::max(size.x, size.y) > kMaxSide) {
        throw ArgumentError("a picture cannot be {} by {} pixels", size.x, size.y);
    }
    _pixels.assign(static_cast<std::size_t>(size.x) * size.y, fill);
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || x >= _size.x) throw IndexError(x, _size.x);
    if (y < 0 || y >= _size.y) throw IndexError(y, _size.y);
    // Rows lie one after another: in a bitmap 4 wide, x 1 and y 2 give 2 * 4 + 1 = 9.
    return static_cast<std::size_t>(y) * _size.x + x;
}

}  // namespace quoits

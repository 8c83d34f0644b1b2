/*
 * Makes sprites from a whole texture or from a checked region of one, kept as fractions of the
 * texture's size.
 */
#include "engine/render/sprite.h"

#include "engine/base/error.h"

namespace quoits {

Sprite::Sprite(const quoits::Texture& texture)
    : _texture(texture), _size(texture.Size()), _pivot(texture.Pivot()), _border(texture.Border()) {}

Sprite::Sprite(const quoits::Texture& texture, const Rect& region, Vec2 pivot)
    : _texture(texture),
      _uv{region.min / texture.Size(), region.max / texture.Size()},
      _size(region.Size()),
      _pivot(pivot) {
    // Cutting to the unit square changes any region that sticks out: 50 to 120 of 100 pixels gives
    // 0.5 to 1.2.
    if (region.IsEmpty() || _uv.Intersection(kUnitRect) != _uv) {
        throw ArgumentError("the region from {} to {} does not lie within the texture",
                            quoits::ToText(region.min), quoits::ToText(region.max));
    }
}

Sprite Sprite::FromText(std::string_view path) {
    return path.empty() ? Sprite() : Sprite(quoits::Texture::FromText(path));
}

}  // namespace quoits

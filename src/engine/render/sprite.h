#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace quoits {

/// How many of a sprite's own pixels make one unit of the world.
inline constexpr float kPixelsPerUnit = 100;

/// A region of a texture with a pivot: a value that is cheap to copy. A scene names one by its asset's path.
class Sprite {
public:
    Sprite() = default;
    /// The whole texture, with the pivot and border that it carries.
    explicit Sprite(const quoits::Texture& texture);
    /// `region` is in the texture's pixels; one that is empty or not wholly inside raises.
    Sprite(const quoits::Texture& texture, const Rect& region, Vec2 pivot);

    /// The empty text gives the unset sprite; a missing or faulty asset raises.
    static Sprite FromText(std::string_view path);
    const std::string& ToText() const { return _texture.ToText(); }

    explicit operator bool() const { return static_cast<bool>(_texture); }
    bool operator==(const Sprite&) const = default;

    const quoits::Texture& Texture() const { return _texture; }
    std::string Name() const { return _texture.Name(); }
    /// The region in texture coordinates.
    const Rect& Uv() const { return _uv; }
    /// In its own pixels; zero when unset.
    Vec2 Size() const { return _size; }
    /// From 0 to 1, from the bottom left.
    Vec2 Pivot() const { return _pivot; }
    const quoits::Border& Border() const { return _border; }

private:
    quoits::Texture _texture;
    Rect _uv = kUnitRect;
    Vec2 _size;
    Vec2 _pivot{0.5F, 0.5F};
    quoits::Border _border;
};

}  // namespace quoits

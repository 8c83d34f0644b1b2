#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace quoits {

/// A colour of eight bits a channel, straight (not premultiplied).
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Channels are held to 0..1.
    static Pixel From(const Color& color) {
        const auto byte = [](float channel) {
            return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * 255.0F));
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    Color ToColor() const {
        const auto share = [](float byte) { return byte / 255.0F; };
        return {share(r), share(g), share(b), share(a)};
    }

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top left, as picture files and displays have them.
class Bitmap {
public:
    static constexpr int kMaxSide = 8192;

    Bitmap() = default;
    /// A side that is negative or above `kMaxSide` raises.
    explicit Bitmap(Vec2Int size, Pixel fill = {});

    Vec2Int Size() const { return _size; }
    bool IsEmpty() const { return _pixels.empty(); }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// Raises outside the bitmap.
    Pixel& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return _pixels[IndexOf(x, y)]; }

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t IndexOf(int x, int y) const;

    Vec2Int _size;
    std::vector<Pixel> _pixels;
};

}  // namespace quoits

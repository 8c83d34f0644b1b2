#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/picture.h"

namespace quoits {

/// The widths of a picture's edges that keep their size when it is sliced, in its own pixels.
struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const Border&) const = default;
};

/// A shared handle to a picture: an SVG or PNG asset, which a scene names by its path, or pixels made at run
/// time. Pixels are counted from the bottom left. Using an unset texture raises.
class Texture {
public:
    /// The longest side of a PNG that is accepted, which keeps a download from taking all memory.
    static constexpr int kMaxPngSide = 4096;

    Texture() = default;
    explicit Texture(Vec2Int size, Color fill = kClear);
    /// Raises `FormatError` for anything but a PNG within `kMaxPngSide`.
    static Texture FromPng(std::string_view bytes);

    /// The empty text gives the unset texture; a missing or faulty asset raises.
    static Texture FromText(std::string_view path);
    /// The asset's path; empty for a texture made at run time.
    const std::string& ToText() const;

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Texture&) const = default;

    /// The asset's file name without its folder and extension.
    std::string Name() const;
    Vec2 Size() const;
    int Width() const { return RoundToInt(Size().x); }
    int Height() const { return RoundToInt(Size().y); }
    /// What an SVG's root gives as `data-pivot` and `data-border`; else the centre, and none.
    Vec2 Pivot() const;
    quoits::Border Border() const;

    /// These raise `NotSupportedError` for an SVG, which has no pixels of its own. A change shows wherever
    /// the texture is used.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// `colors` runs row by row from the block's bottom left. A block that is not wholly inside raises.
    void SetPixels(Vec2Int corner, Vec2Int size, std::span<const Color> colors);
    TextureFilter Filter() const;
    void SetFilter(TextureFilter filter);
    std::string ToPng() const;

    std::shared_ptr<const Picture> ToPicture() const;

private:
    class Data;
    class SvgData;
    class PixelData;

    const Data& Get() const;
    PixelData& Pixels() const;

    std::shared_ptr<Data> _data;
};

}  // namespace quoits

/*
 * Implements a texture as a shared handle to one of two kinds of data: an SVG that is drawn anew
 * for each requested resolution, or a bitmap that can be changed in place. Copies of a handle
 * share the data, so a change made through one is seen through the others. Calls that need pixels
 * go through `Pixels`, which turns away drawings, and the rest through `Get`, which turns away
 * unset handles.
 */
#include "engine/render/texture.h"

#include <filesystem>

#include "engine/base/activity.h"
#include "engine/base/error.h"
#include "engine/ports/asset_cache.h"
#include "engine/ports/rasteriser.h"
#include "engine/render/svg_document.h"

namespace quoits {

class Texture::Data : public Picture {
public:
    // Filled in by `FromText` alone; empty for other textures.
    std::string path;
    Vec2 pivot{0.5F, 0.5F};
    quoits::Border border;
};

class Texture::SvgData final : public Data {
public:
    // Absent attributes leave the defaults of `Data` in place. The border is given as left,
    // bottom, right, top.
    explicit SvgData(std::string_view text) : _document(text) {
        if (const std::vector<float> n = _document.Numbers("data-pivot", 2); !n.empty()) pivot = {n[0], n[1]};
        if (const std::vector<float> n = _document.Numbers("data-border", 4); !n.empty()) {
            border = {n[0], n[1], n[2], n[3]};
        }
        // Opposite edges may meet but not overlap: in a picture 100 wide, 50 and 50 pass, 60 and
        // 50 raise.
        if (std::ranges::min({border.left, border.bottom, border.right, border.top}) < 0 ||
            border.left + border.right > Size().x || border.bottom + border.top > Size().y) {
            throw FormatError("data-border does not fit the picture");
        }
    }

    Vec2 Size() const override { return _document.Size(); }

    // The longer side gets `resolution` pixels, and `part` grows outwards to whole pixels. A 200
    // by 100 picture at 64 is 64 by 32 in all; a part from x 0.1 to 0.5 covers 6.4 to 32, so
    // pixels 6 to 32 are made. The result's `part` tells what was really drawn, here from 6/64.
    Raster Rasterise(int resolution, const Rect& part) const override {
        const float scale = static_cast<float>(resolution) / std::max(Size().x, Size().y);
        // A very thin picture would otherwise round to no pixels at all, and the divisions below
        // would be by zero.
        const Vec2 whole = glm::max(glm::round(Size() * scale), 1.0F);
        const Rect pixels{glm::floor(part.min * whole), glm::ceil(part.max * whole)};
        const Rect made{pixels.min / whole, pixels.max / whole};
        return {.bitmap = Use<Rasteriser>().DecodeSvg(_document.TextOf(made, pixels.Size())), .part = made};
    }
    bool RasterisesAnywhere() const override { return true; }

private:
    SvgDocument _document;
};

class Texture::PixelData final : public Data {
public:
    explicit PixelData(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

    Vec2 Size() const override { return _bitmap.Size(); }
    // Gives the whole bitmap whatever was asked for.
    Raster Rasterise(int /*resolution*/, const Rect& /*part*/) const override { return {_bitmap}; }
    // Having a value here is what marks the data as pixels; `Pixels` relies on it before its cast.
    std::optional<TextureFilter> Filter() const override { return _filter; }
    std::uint32_t Revision() const override { return _revision; }

    const Bitmap& Content() const { return _bitmap; }
    Pixel Get(int x, int y) const { return _bitmap.At(x, RowOf(y)); }

    void Set(int x, int y, Pixel pixel) {
        _bitmap.At(x, RowOf(y)) = pixel;
        // A changed number tells whoever holds the picture that an earlier raster is out of date.
        ++_revision;
        Activity::Note();
    }

    void SetFilter(TextureFilter filter) {
        _filter = filter;
        ++_revision;
        Activity::Note();
    }

private:
    // Callers count rows from the bottom, the bitmap from the top: with a height of 4, y 0 is row
    // 3.
    int RowOf(int y) const { return _bitmap.Size().y - 1 - y; }

    Bitmap _bitmap;
    TextureFilter _filter = TextureFilter::Bilinear;
    std::uint32_t _revision = 0;
};

Texture::Texture(Vec2Int size, Color fill) {
    if (size.x < 1 || size.y < 1) throw ArgumentError("a texture cannot be {} by {} pixels", size.x, size.y);
    _data = std::make_shared<PixelData>(Bitmap(size, Pixel::From(fill)));
}

Texture Texture::FromPng(std::string_view bytes) {
    Texture texture;
    texture._data = std::make_shared<PixelData>(Use<Rasteriser>().DecodePng(bytes, kMaxPngSide));
    return texture;
}

Texture Texture::FromText(std::string_view path) {
    return LoadOnce<Texture>(path, [path](const std::string& bytes) {
        Texture texture;
        // The extension alone decides, and in lower case: anything else is read as a PNG.
        if (path.ends_with(".svg")) {
            texture._data = std::make_shared<SvgData>(bytes);
        } else {
            texture = FromPng(bytes);
        }
        texture._data->path = path;
        return texture;
    });
}

const std::string& Texture::ToText() const {
    // Static because a reference is returned. An unset texture is no error here, as it has to be
    // written out as text too.
    static const std::string kNone;
    return _data ? _data->path : kNone;
}

std::string Texture::Name() const {
    return std::filesystem::path(Get().path).stem();
}

Vec2 Texture::Size() const {
    return Get().Size();
}

Vec2 Texture::Pivot() const {
    return Get().pivot;
}

Border Texture::Border() const {
    return Get().border;
}

Color Texture::GetPixel(int x, int y) const {
    return Pixels().Get(x, y).ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    Pixels().Set(x, y, Pixel::From(color));
}

void Texture::SetPixels(Vec2Int corner, Vec2Int size, std::span<const Color> colors) {
    PixelData& pixels = Pixels();
    const auto fits = [](int start, int length, int room) {
        // Compares with `room - start` because `start + length` could overflow. With room for 8
        // and a start of 6, a length of 2 fits and 3 does not.
        return start >= 0 && length >= 0 && length <= room - start;
    };
    if (!fits(corner.x, size.x, Width()) || !fits(corner.y, size.y, Height())) {
        throw ArgumentError("a block of {} by {} pixels at ({}, {}) does not lie within the texture", size.x,
                            size.y, corner.x, corner.y);
    }
    // Both checks come before the first write, so a refused block changes nothing. Surplus colours
    // are ignored.
    if (SizeOf(colors) < size.x * size.y) {
        throw ArgumentError("{} colours do not fill {} by {} pixels", colors.size(), size.x, size.y);
    }
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // In a block 3 wide, x 1 of row 2 takes colour 2 * 3 + 1 = 7.
            pixels.Set(corner.x + x, corner.y + y, Pixel::From(colors[y * size.x + x]));
        }
    }
}

TextureFilter Texture::Filter() const {
    return *Pixels().Filter();
}

void Texture::SetFilter(TextureFilter filter) {
    Pixels().SetFilter(filter);
}

std::string Texture::ToPng() const {
    return Use<Rasteriser>().EncodePng(Pixels().Content());
}

std::shared_ptr<const Picture> Texture::ToPicture() const {
    // Null for an unset texture. The picture shares ownership, so it outlives the handle and shows
    // later changes.
    return _data;
}

const Texture::Data& Texture::Get() const {
    if (!_data) throw UnsetReferenceError("an unset texture was used");
    return *_data;
}

// Const covers only the handle, so this can give out data that may be changed.
Texture::PixelData& Texture::Pixels() const {
    if (!Get().Filter()) throw NotSupportedError("'{}' is a drawing and has no pixels", _data->path);
    return static_cast<PixelData&>(*_data);
}

}  // namespace quoits

#include "platform/display/sdl_rasteriser.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/display/sdl_handles.h"
#include "platform/shared_library.h"

namespace quoits {
namespace {

/// Loaded by the first picture that is not kept. Linked, it would bring a dozen libraries for formats that
/// the game never reads, and all before the window.
struct ImageFunctions : SharedLibrary {
    ImageFunctions() : SharedLibrary("libSDL2_image-2.0.so.0") {}

    QUOITS_IMPORT(IMG_LoadPNG_RW);
    QUOITS_IMPORT(IMG_LoadSVG_RW);
    QUOITS_IMPORT(IMG_SavePNG_RW);
};

const ImageFunctions& Image() {
    static const ImageFunctions kFunctions;
    return kFunctions;
}

using SdlStream = SdlHandle<SDL_RWops, SDL_RWclose>;
using SdlFont = SdlHandle<TTF_Font, TTF_CloseFont>;

SdlStream StreamOver(std::string_view bytes) {
    return SdlStream(
        SdlChecked<FormatError>(SDL_RWFromConstMem(bytes.data(), SizeOf(bytes)), "nothing to read"));
}

/// Takes over the surface; raises with `failure` when there is none.
Bitmap ToBitmap(SDL_Surface* decoded, std::string_view failure) {
    SdlSurface surface(SdlChecked<FormatError>(decoded, failure));
    if (surface->format->format != kSdlPixelFormat) {
        surface.reset(SdlChecked(SDL_ConvertSurfaceFormat(surface.get(), kSdlPixelFormat, 0), failure));
    }
    Bitmap bitmap({surface->w, surface->h});
    SDL_ConvertPixels(surface->w, surface->h, kSdlPixelFormat, surface->pixels, surface->pitch,
                      kSdlPixelFormat, bitmap.Pixels().data(), PitchOf(bitmap));
    return bitmap;
}

/// The longer of the sides that a PNG's header announces. Raises an error unless every chunk up to the last
/// lies whole within `bytes`: SDL_image does not tell libpng where its input ends, and libpng then reads on
/// past the end for ever.
std::uint32_t LongerPngSide(std::string_view bytes) {
    constexpr std::string_view kStart("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    constexpr std::size_t kSignature = 8;
    // Its length, its type and, after its data, its checksum.
    constexpr std::size_t kChunkFrame = 12;
    if (!bytes.starts_with(kStart)) throw FormatError("the picture is not a PNG");
    const auto word = [bytes](std::size_t at) {
        std::uint32_t value = 0;
        for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    };
    for (std::size_t at = kSignature;; at += kChunkFrame + word(at)) {
        if (bytes.size() - at < kChunkFrame || word(at) > bytes.size() - at - kChunkFrame) {
            throw FormatError("the PNG is cut short");
        }
        if (bytes.substr(at + 4, 4) == "IEND") break;
    }
    return std::max(word(kStart.size()), word(kStart.size() + 4));
}

/// The part of `line` that has ink, with a clear pixel all round. `pen` is counted from its top left.
Typeface::Glyph Cropped(const Bitmap& line, Vec2Int pen) {
    Vec2Int low = line.Size();
    Vec2Int high(-1);
    for (int y = 0; y < line.Size().y; ++y) {
        for (int x = 0; x < line.Size().x; ++x) {
            if (line.At(x, y).a == 0) continue;
            low = glm::min(low, Vec2Int(x, y));
            high = glm::max(high, Vec2Int(x, y));
        }
    }
    if (high.x < 0) return {};

    Typeface::Glyph glyph{Bitmap(high - low + 3, {255, 255, 255, 0}), {low.x - 1 - pen.x, pen.y - low.y + 1}};
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x)
            glyph.bitmap.At(x - low.x + 1, y - low.y + 1).a = line.At(x, y).a;
    }
    return glyph;
}

class SdlTypeface final : public Typeface {
public:
    explicit SdlTypeface(std::string bytes) : _bytes(std::move(bytes)), _ruler(Open()), _pen(Open()) {
        TTF_SetFontHinting(_ruler.get(), TTF_HINTING_NONE);
        TTF_SetFontHinting(_pen.get(), TTF_HINTING_LIGHT);
    }

    float Ascent() const override { return InEms(TTF_FontAscent(_ruler.get())); }
    float Descent() const override { return -InEms(TTF_FontDescent(_ruler.get())); }
    bool Has(char32_t character) const override {
        return TTF_GlyphIsProvided32(_ruler.get(), character) != 0;
    }

    float Advance(char32_t character) const override {
        int advance = 0;
        TTF_GlyphMetrics32(_ruler.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return InEms(advance);
    }

    // SDL2_ttf's own call for this reads only the old kerning table, which fonts of today leave out.
    // Measuring goes through the shaper, which reads the new one.
    float Kerning(char32_t left, char32_t right) const override {
        if (std::max(left, right) > 0xFFFF) return 0;
        const auto a = static_cast<Uint16>(left);
        const auto b = static_cast<Uint16>(right);
        return InEms(Width({'|', a, kNoLigature, b, '|'}) - Width({'|', a, '|', b, '|'}) +
                     Width({'|', '|', '|'}) - Width({'|', '|'}));
    }

    Glyph Rasterise(char32_t character, int pixelsPerEm) override {
        if (pixelsPerEm != _penSize) TTF_SetFontSize(_pen.get(), pixelsPerEm);
        _penSize = pixelsPerEm;
        int left = 0;
        int right = 0;
        int top = 0;
        TTF_GlyphMetrics32(_pen.get(), character, &left, &right, nullptr, &top, nullptr);
        if (right <= left) return {};
        const Bitmap line = ToBitmap(TTF_RenderGlyph32_Blended(_pen.get(), character, {255, 255, 255, 255}),
                                     "cannot draw a glyph");
        return Cropped(line, {std::max(-left, 0), std::max(TTF_FontAscent(_pen.get()), top)});
    }

private:
    /// Large enough for whole pixels to be exact lengths.
    static constexpr int kRulerSize = 1000;
    static constexpr Uint16 kNoLigature = 0x200C;

    static float InEms(int pixels) { return static_cast<float>(pixels) / kRulerSize; }

    SdlFont Open() const {
        return SdlFont(SdlChecked<FormatError>(TTF_OpenFontRW(StreamOver(_bytes).release(), 1, kRulerSize),
                                               "cannot read the font"));
    }

    int Width(std::vector<Uint16> text) const {
        text.push_back(0);
        int width = 0;
        TTF_SizeUNICODE(_ruler.get(), text.data(), &width, nullptr);
        return width;
    }

    std::string _bytes;
    /// Measures; it keeps its size, for every change of size empties a font's caches.
    SdlFont _ruler;
    SdlFont _pen;
    int _penSize = kRulerSize;
};

}  // namespace

SdlRasteriser::SdlRasteriser(std::string_view defaultFont) : _defaultFont(defaultFont) {
    if (TTF_Init() != 0) throw Error("cannot start SDL2_ttf: {}", SDL_GetError());
}

SdlRasteriser::~SdlRasteriser() {
    TTF_Quit();
}

Bitmap SdlRasteriser::DecodeSvg(std::string_view document) const {
    return ToBitmap(Image().IMG_LoadSVG_RW(StreamOver(document).get()), "cannot read the SVG");
}

Bitmap SdlRasteriser::DecodePng(std::string_view bytes, int maxSide) const {
    if (std::cmp_greater(LongerPngSide(bytes), maxSide)) {
        throw FormatError("the picture is larger than {0} by {0} pixels", maxSide);
    }
    return ToBitmap(Image().IMG_LoadPNG_RW(StreamOver(bytes).get()), "cannot read the PNG");
}

std::string SdlRasteriser::EncodePng(const Bitmap& bitmap) const {
    std::string bytes;
    const SdlHandle<SDL_RWops, SDL_FreeRW> stream(SdlChecked(SDL_AllocRW(), "cannot write a PNG"));
    *stream = {};
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (Image().IMG_SavePNG_RW(SurfaceOver(bitmap).get(), stream.get(), 0) != 0) {
        throw Error("cannot write a PNG: {}", SDL_GetError());
    }
    return bytes;
}

std::unique_ptr<Typeface> SdlRasteriser::OpenDefaultTypeface() const {
    std::size_t size = 0;
    const SdlHandle<void, SDL_free> bytes(SDL_LoadFile(_defaultFont.c_str(), &size));
    if (!bytes)
        throw Error("the font {} is missing: install fonts-quicksand (scripts/setup does)", _defaultFont);
    return OpenTypeface({static_cast<const char*>(bytes.get()), size});
}

std::unique_ptr<Typeface> SdlRasteriser::OpenTypeface(std::string bytes) const {
    return std::make_unique<SdlTypeface>(std::move(bytes));
}

}  // namespace quoits

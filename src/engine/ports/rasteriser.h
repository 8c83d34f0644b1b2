#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/bitmap.h"
#include "engine/ports/ports.h"

namespace quoits {

/// One face of a font. Its lengths are in ems: fractions of the font size.
class Typeface {
public:
    struct Glyph {
        /// White, with the shape in its alpha. Empty for a glyph without ink.
        Bitmap bitmap;
        /// From the pen on the baseline to the bitmap's top left, in pixels with y up.
        Vec2Int corner;
    };

    virtual ~Typeface() = default;

    virtual float Ascent() const = 0;
    virtual float Descent() const = 0;
    virtual bool Has(char32_t character) const = 0;
    virtual float Advance(char32_t character) const = 0;
    virtual float Kerning(char32_t left, char32_t right) const = 0;
    virtual Glyph Rasterise(char32_t character, int pixelsPerEm) = 0;
};

/// Turns picture and font files into pixels. A file that it cannot read raises `FormatError`.
class Rasteriser : public Port {
public:
    /// At the size that the document's root gives. It may be called on any thread, and on several at once.
    virtual Bitmap DecodeSvg(std::string_view document) const = 0;
    /// A picture with a side above `maxSide` is refused before any memory is spent on it.
    virtual Bitmap DecodePng(std::string_view bytes, int maxSide) const = 0;
    virtual std::string EncodePng(const Bitmap& bitmap) const = 0;

    /// The face of all text that names no other. Raises an error that says what to install when it is
    /// missing.
    virtual std::unique_ptr<Typeface> OpenDefaultTypeface() const = 0;
    virtual std::unique_ptr<Typeface> OpenTypeface(std::string bytes) const = 0;
};

}  // namespace quoits

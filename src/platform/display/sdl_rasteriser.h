#pragma once

#include "engine/ports/rasteriser.h"

namespace quoits {

/// SDL2_image and SDL2_ttf. It needs no display.
class SdlRasteriser final : public Rasteriser {
public:
    /// Where Debian's fonts-quicksand puts the bold face.
    static constexpr std::string_view kDefaultFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

    explicit SdlRasteriser(std::string_view defaultFont = kDefaultFont);
    ~SdlRasteriser() override;

    Bitmap DecodeSvg(std::string_view document) const override;
    Bitmap DecodePng(std::string_view bytes, int maxSide) const override;
    std::string EncodePng(const Bitmap& bitmap) const override;
    std::unique_ptr<Typeface> OpenDefaultTypeface() const override;
    std::unique_ptr<Typeface> OpenTypeface(std::string bytes) const override;

private:
    std::string _defaultFont;
};

}  // namespace quoits

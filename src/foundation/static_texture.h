#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"

/// Plain white shapes that need no asset. Each texture is made on first use and then shared.
namespace quoits::StaticTexture {

/// A disc and a ring as PNG pictures of 128 by 128 pixels, in base64.
extern const std::string_view circle;
extern const std::string_view ring;

Texture CircleTexture();
Texture RingTexture();
/// One pixel.
Texture SquareTexture();

/// The texture is not smoothed when it is stretched. Raises `FormatError` unless `text` is a PNG in base64.
Texture Base64ToTexture2D(std::string_view text);
std::string Texture2DToBase64(const Texture& texture);

/// The size that the header of a PNG gives, up to 65535 a side.
void GetImageSize(std::string_view bytes, int& width, int& height);
/// The big-endian 16-bit number at `offset`.
int ReadInt(std::string_view bytes, int offset);

}  // namespace quoits::StaticTexture

/*
 * Supplies three shared textures and converts textures to and from base64 PNG text. The circle and
 * ring are decoded from the embedded texts on first use and then kept in static holders, while the
 * square is built directly. GetImageSize reads the dimensions from raw PNG bytes without decoding
 * the picture.
 */
#include "foundation/static_texture.h"

#include <cstdint>

#include "engine/base/error.h"
#include "engine/base/static.h"

namespace quoits::StaticTexture {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// A PNG stores its width in bytes 16 to 19 and its height in bytes 20 to 23, highest byte first.
// These offsets point at the lower two bytes of each, which is enough for sizes up to 65535.
constexpr int kPngWidthOffset = 18;
constexpr int kPngHeightOffset = 22;

Static<Texture> circleTexture;
Static<Texture> ringTexture;
Static<Texture> squareTexture;

std::string DecodeBase64(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int pending = 0;
    // Padding is cut off first. Text that is empty or all padding gives no digits, because npos +
    // 1 wraps to 0.
    for (const char digit : text.substr(0, text.find_last_not_of('=') + 1)) {
        const std::size_t value = kBase64Digits.find(digit);
        // Spaces and line breaks are not digits either, so wrapped text raises.
        if (value == std::string_view::npos) throw FormatError("the text is not base64");
        bits = bits << 6U | static_cast<std::uint32_t>(value);
        pending += 6;
        if (pending < 8) continue;
        pending -= 8;
        // The cast keeps the lowest 8 bits, so older bits may stay in `bits`. For "QQ==" the two
        // digits of 16 make 1040, and shifting out the 4 spare bits leaves 65, the letter A.
        bytes += static_cast<char>(bits >> pending);
    }
    return bytes;
}

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int pending = 0;
    // Reading bytes as unsigned keeps values from 128 up from being sign-extended over the earlier
    // bits.
    for (const unsigned char byte : bytes) {
        bits = bits << 8U | byte;
        for (pending += 8; pending >= 6; pending -= 6) text += kBase64Digits[bits >> (pending - 6) & 0x3FU];
    }
    // The 2 or 4 bits left over are filled up with zeros on the right. A single byte 65 gives
    // digit 16 in the loop and 16 again here, so "QQ".
    if (pending > 0) text += kBase64Digits[bits << (6 - pending) & 0x3FU];
    // The outer remainder makes the padding 0 rather than 4 when the length is already a multiple
    // of 4.
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

}  // namespace

const std::string_view circle =
    "iVBORw0KGgoAAAANSUhEUgAAAIAAAACACAQAAABpN6lAAAABW0lEQVR42u3dR5LCUBBEQd3/0mJDEBh5h35XigvwcjmDurq+u/gz"
    "91z8fe4R/UeMe4ZfCHH39NMZ2kg/kaGt+BMQ2os/GKHN+AMR2o0/CKHt+AMQKuTvIqgQvwuhTv5Ggkr5mwgqxW9CqJe/kqBi/iqC"
    "mvkrCKrmLyaom7+QoHL+IoLa+QsIqufPEtTPnyEAEJA/SZCRP0GQkj9KACAmf4QgKX+QAEBU/gABgLD8HwIAcflfBAAC8z8IAETm"
    "vxEAAJCZ/yIAACA1/0kAAACAPvkBAAAAgHSA8AcAAAAAAAAAAAAAAAAAAACIBPAXIQAAAADIBvDfYQAA0gH8SgxAPIDfCgOIB/DG"
    "CABvjQHw5igAb48DcEECQPwRFWd0ADil5Ziac3oAnNR0VNVZXYeVndZ2XN15fQMLJjaMrJjZMbRkasvYmrk9g4smN42umt01vGx6"
    "2/j6+RgXf58HpYfwRFF7UzcAAAAASUVORK5CYII=";

const std::string_view ring =
    "iVBORw0KGgoAAAANSUhEUgAAAIAAAACACAQAAABpN6lAAAACCElEQVR42u3d2YGEMAwDUPfftOkAcCLfmvzuEOvtBRliRCV4fL2C"
    "66kROhGjZvBAiOrR3Rl6RHdk6BXeAaFfeDBCz/BAhL7hQQi9wwMQJsS/IpgQ/gohI37OkYEAMcUFEfiXFf9fxhEg76TVbWavIrIv"
    "sBwAalzFw6tAT1xpeQUIUCc8vKKe8YFVYSaSpAGorXN8SH23h5cC46rKVmv4HnVOiH9V64z4F/VOiX9c89nBpOiAAfSMf1T5rPgH"
    "1VsPIQ3GJYCOBtA7AGkyLgAmxDflIMDI+IYsf98kDYcZQNcAqBVAmg4TgK4CUAuANB4E+AswM/6PZAT4+DIZMH4A6EoAJcAngAwZ"
    "BHgH0LUASgDZ8AvwmpEABFgPoKsBlnz/XwgIQAACEIAABCAAAQhAAAIQgAA7L4e5IkQAAhCAH4zsBuCnwwTgDRLbAdbfJMXb5AjA"
    "e4UJsP52+fUbJrhlRtdvmuK2OeXOUQKs3zzN7fO6voECW2jo+iYqfQnC+ggtaKS0vpVWNwKHZmqdCNL6CY5vqLi+pWZ1AkBtqGkG"
    "t9WtSQCrCDvh2NbalmmHNle3TT6yvb61hIEPWLAXgmBwnjGmpBOImFn4mJ24H0z/l0QCVEM4ThH9B6pYfD5ujw9czDpVKREeCxCJ"
    "AKw594w9ObwPgB+DS6U1rtwTL7Arrd+kLK+0WsP3GA8LJOOBlYEZegAAAABJRU5ErkJggg==";

// An empty holder marks the first call; later calls skip the decoding.
Texture CircleTexture() {
    if (!*circleTexture) *circleTexture = Base64ToTexture2D(circle);
    return *circleTexture;
}

Texture RingTexture() {
    if (!*ringTexture) *ringTexture = Base64ToTexture2D(ring);
    return *ringTexture;
}

Texture SquareTexture() {
    if (!*squareTexture) *squareTexture = Texture({1, 1}, kWhite);
    return *squareTexture;
}

Texture Base64ToTexture2D(std::string_view text) {
    Texture texture = Texture::FromPng(DecodeBase64(text));
    texture.SetFilter(TextureFilter::Point);
    return texture;
}

std::string Texture2DToBase64(const Texture& texture) {
    return EncodeBase64(texture.ToPng());
}

// Needs the raw bytes of a PNG, not its base64 text, and at least 24 of them.
void GetImageSize(std::string_view bytes, int& width, int& height) {
    width = ReadInt(bytes, kPngWidthOffset);
    height = ReadInt(bytes, kPngHeightOffset);
}

// Reads two bytes, the higher one first: 1 and 44 give 300. The unsigned casts keep bytes from 128
// up from turning negative.
int ReadInt(std::string_view bytes, int offset) {
    return static_cast<unsigned char>(At(bytes, offset)) << 8 |
           static_cast<unsigned char>(At(bytes, offset + 1));
}

}  // namespace quoits::StaticTexture

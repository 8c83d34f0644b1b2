/*
 * Converts numbers, rotations and colours, and builds and inverts maps of the plane. The integer
 * conversions round in double and then share one saturating cast. Colour text passes through a
 * single 32-bit number with red in the top byte.
 */
#include "engine/math/math.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/base/error.h"

namespace quoits {
namespace {

float Determinant(const Affine& map) {
    return map.x.x * map.y.y - map.y.x * map.x.y;
}

}  // namespace

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping lets not-a-number through, so it must be caught before the cast.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return TruncateToInt(std::nearbyint(value));
}

Quat RotationZ(float degrees) {
    return glm::angleAxis(degrees * kDegreesToRadians, Vec3(0, 0, 1));
}

float EulerZ(const Quat& rotation) {
    const float degrees = glm::roll(rotation) * kRadiansToDegrees;
    // An angle of -90 becomes 270. The remainder matters for a tiny negative angle, whose sum
    // rounds to 360 and must become 0.
    return degrees < 0 ? std::fmod(degrees + 360.0F, 360.0F) : degrees;
}

std::string ToText(const Vec2& vector) {
    return fmt::format("({:.1f}, {:.1f})", vector.x, vector.y);
}

std::string ToText(const Vec3& vector) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", vector.x, vector.y, vector.z);
}

Color Color::FromText(std::string_view text) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so that `text[0]` exists. Parsing must reach the end, or a stray
    // letter after valid digits would pass.
    const bool wellFormed = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                            std::from_chars(text.data() + 1, end, bits, 16).ptr == end;
    if (!wellFormed) throw FormatError("'{}' is not a colour like #RRGGBB or #RRGGBBAA", text);
    // Six digits get an opaque alpha: FF8000 becomes FF8000FF.
    if (text.size() == 7) bits = bits << 8U | 0xFFU;
    const auto channel = [bits](unsigned shift) {
        return static_cast<float>(bits >> shift & 0xFFU) / 255.0F;
    };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToText() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255.0F); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Affine Affine::From(Vec2 position, const Quat& rotation, Vec2 scale) {
    if (rotation == Quat()) return {{scale.x, 0}, {0, scale.y}, position};
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec2(basis[0]) * scale.x, Vec2(basis[1]) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Point(rect.Center());
    // Absolute values keep turned or mirrored axes from cancelling out. A 4 by 2 rectangle turned
    // by 90 degrees reaches 1 across and 2 up from its centre.
    const Vec2 reach = (glm::abs(x * rect.Width()) + glm::abs(y * rect.Height())) * 0.5F;
    return {center - reach, center + reach};
}

bool Affine::IsInvertible() const {
    // Besides zero this rejects subnormal, infinite and not-a-number determinants, by which
    // `Inverse` would otherwise divide.
    return std::isnormal(Determinant(*this));
}

Affine Affine::Inverse() const {
    if (!IsInvertible()) return {Vec2(0), Vec2(0), Vec2(0)};
    const float determinant = Determinant(*this);
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
    // `Vector` uses the two axes just set, so this comes after them; it makes the inverse take
    // `origin` back to zero.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace quoits

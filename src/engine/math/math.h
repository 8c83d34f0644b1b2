#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace quoits {

// Vectors start at zero and quaternions as no rotation (GLM_FORCE_CTOR_INIT).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansToDegrees = 57.29578F;
inline constexpr float kDegreesToRadians = kPi / 180.0F;

/// Not-a-number gives 0.
constexpr float Clamp01(float value) {
    return value > 0.0F ? std::min(value, 1.0F) : 0.0F;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is held to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Towards zero. Like the three below it saturates, and not-a-number gives 0, where a cast is undefined.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);

/// Counter-clockwise about z.
Quat RotationZ(float degrees);
/// A rotation's angle about z, in degrees from 0 up to 360.
float EulerZ(const Quat& rotation);

/// "(1.0, 2.5)"
std::string ToText(const Vec2& vector);
/// "(1.0, 2.5, 0.0)"
std::string ToText(const Vec3& vector);

/// Straight (not premultiplied) sRGB, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// "#RRGGBB" or "#RRGGBBAA"; anything else raises `FormatError`.
    static Color FromText(std::string_view text);
    std::string ToText() const;

    bool operator==(const Color&) const = default;
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An upright rectangle by its least and greatest corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    Rect Union(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }

    bool operator==(const Rect&) const = default;
};

/// A map of the plane: the images of the two unit vectors, and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then rotates (as seen along z), then moves.
    static Affine From(Vec2 position, const Quat& rotation, Vec2 scale);

    Vec2 Point(Vec2 p) const { return x * p.x + y * p.y + origin; }
    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    /// The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;

    bool IsInvertible() const;
    /// A map that flattens the plane has no inverse; it gives the map that takes every point to zero.
    Affine Inverse() const;

    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace quoits

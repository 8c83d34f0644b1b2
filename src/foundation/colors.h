#pragma once

#include "engine/math/math.h"

namespace quoits::VarnExtensions {

/// The same colour with that alpha.
constexpr Color Fade(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

/// Darkened to `level` of its brightness, and opaque.
constexpr Color GrayLevel(Color color, float level) {
    return Fade(color * level, 1);
}

}  // namespace quoits::VarnExtensions

#pragma once

#include <span>
#include <string_view>

#include "samples.h"

namespace quoits::sounds {

struct Effect {
    std::string_view fileName;
    /// In decibels, as `Loudness` measures it. The more often a sound is heard, the softer it is.
    double loudness;
    Samples (*play)();

    /// The finished sound: at its loudness, free of any offset, starting and ending in silence.
    Samples Render() const;
};

std::span<const Effect> Effects();

}  // namespace quoits::sounds

#pragma once

#include <string_view>

#include "samples.h"

namespace quoits::sounds {

constexpr std::string_view kMusicFileName = "music.wav";

/// Sixteen slow bars. What rings on past the last is heard under the first, so the loop has no seam.
Samples RenderMusic();

}  // namespace quoits::sounds

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace quoits {

/// By how many ems a bold character is thicker, and wider, than a plain one.
inline constexpr float kBoldStroke = 0.04F;

struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    /// Unset for the colour of the label.
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
};

/// Decodes UTF-8; a faulty byte becomes the replacement character. With `rich`, the tags <b>, <i>,
/// <color=#RRGGBB[AA]> or <color=red>, and <size=30> or <size=80%> hold until their closing tags. Anything
/// else between angle brackets is text.
std::vector<StyledCharacter> ReadCharacters(std::string_view text, float size, bool rich);

}  // namespace quoits

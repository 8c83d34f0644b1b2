#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace quoits {

/// An SVG file, of which only the root element is understood: the rest is the rasteriser's business.
class SvgDocument {
public:
    /// Raises `FormatError` unless there is a root with a size: a `width` and `height`, or a `viewBox`.
    explicit SvgDocument(std::string_view text);

    Vec2 Size() const { return _size; }
    /// The numbers of an attribute of the root; none when it is absent. Another count raises `FormatError`.
    std::vector<float> Numbers(const std::string& attribute, int count) const;
    /// A document of `part` (from 0 to 1, from the bottom left) stretched to exactly that many pixels.
    std::string TextOf(const Rect& part, Vec2Int size) const;

private:
    std::map<std::string, std::string> _attributes;
    /// Everything after the root's last attribute.
    std::string _body;
    Vec2 _size;
    /// With y down.
    Rect _viewBox;
};

}  // namespace quoits

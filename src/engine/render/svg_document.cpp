/*
 * Reads just enough of an SVG to know its root's attributes and size, and writes it back under a
 * changed root so that a part of it fills a given number of pixels. The constructor splits the
 * text into an attribute map and a body kept as it stands, from the `>` or `/` that ends the root
 * tag. `TextOf` joins the two again around new values.
 */
#include "engine/render/svg_document.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/error.h"

namespace quoits {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

void Skip(std::string_view& text, std::string_view characters) {
    // `find_first_not_of` gives `npos` when nothing else is left; `min` turns that into the whole
    // length, as removing more would be undefined.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

/// Takes what stands before the first of `ends`, which stays in `text`.
std::string_view TakeUntil(std::string_view& text, std::string_view ends) {
    const std::size_t end = text.find_first_of(ends);
    if (end == std::string_view::npos) throw FormatError("the root element is not closed");
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(end);
    return taken;
}

std::pair<std::string, std::string> TakeAttribute(std::string_view& text) {
    const std::string_view name = TakeUntil(text, "= \t\r\n");
    TakeUntil(text, "\"'");
    const std::string_view quote = text.substr(0, 1);
    text.remove_prefix(1);
    // The value ends at the same kind of quote that opened it, so `"it's"` is read whole.
    const std::string_view value = TakeUntil(text, quote);
    text.remove_prefix(1);
    return {std::string(name), std::string(value)};
}

}  // namespace

SvgDocument::SvgDocument(std::string_view text) {
    constexpr std::string_view kRoot = "<svg";
    const std::size_t root = text.find(kRoot);
    if (root == std::string_view::npos) throw FormatError("there is no svg element");
    text.remove_prefix(root + kRoot.size());
    // Text that runs out here matches neither ending, so `TakeAttribute` raises rather than
    // looping on.
    for (Skip(text, kSpace); !text.starts_with('>') && !text.starts_with('/'); Skip(text, kSpace)) {
        _attributes.insert(TakeAttribute(text));
    }
    _body = text;

    const std::vector<float> box = Numbers("viewBox", 4);
    if (!box.empty()) _size = {box[2], box[3]};
    // An explicit width or height wins over the box's: `0 0 100 50` with a width of 200 and a
    // height of 100 gives a size of 200 by 100.
    if (const std::vector<float> width = Numbers("width", 1); !width.empty()) _size.x = width[0];
    if (const std::vector<float> height = Numbers("height", 1); !height.empty()) _size.y = height[0];
    if (!(_size.x > 0 && _size.y > 0)) throw FormatError("the root element gives no size");
    _viewBox = box.empty() ? Rect{{0, 0}, _size} : Rect{{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
}

std::vector<float> SvgDocument::Numbers(const std::string& attribute, int count) const {
    const auto found = _attributes.find(attribute);
    if (found == _attributes.end()) return {};
    std::string_view text = found->second;
    if (text.ends_with("px")) text.remove_suffix(2);

    std::vector<float> numbers;
    for (Skip(text, " ,"); !text.empty(); Skip(text, " ,")) {
        float number = 0;
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (failure != std::errc() || !std::isfinite(number)) break;
        numbers.push_back(number);
        text.remove_prefix(end - text.data());
    }
    // Text left over means that something was not a finite number: `24px` reads as 24, but `50%`
    // leaves `%` and raises.
    if (!text.empty() || SizeOf(numbers) != count) {
        throw FormatError("{} needs {} number(s), not '{}'", attribute, count, found->second);
    }
    return numbers;
}

std::string SvgDocument::TextOf(const Rect& part, Vec2Int size) const {
    // `part` counts y upwards and the box downwards. For a box `0 0 100 50`, the top half (y from
    // 0.5 to 1) starts at 50 * (1 - 1) = 0 and is 25 high.
    const Vec2 corner = _viewBox.min + _viewBox.Size() * Vec2(part.min.x, 1 - part.max.y);
    const Vec2 extent = _viewBox.Size() * part.Size();
    std::map<std::string, std::string> attributes = _attributes;
    attributes["viewBox"] = fmt::format("{:f} {:f} {:f} {:f}", corner.x, corner.y, extent.x, extent.y);
    attributes["width"] = fmt::to_string(size.x);
    attributes["height"] = fmt::to_string(size.y);
    // Otherwise a part of another shape than `size` would keep its proportions instead of filling
    // it.
    attributes["preserveAspectRatio"] = "none";
    std::string text = "<svg";
    for (const auto& [name, value] : attributes) text += fmt::format(R"( {}="{}")", name, value);
    return text + _body;
}

}  // namespace quoits

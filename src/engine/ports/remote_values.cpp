/*
 * Reads a value as a flag, a number or a text, and picks between the active value and the default.
 * `AsFlag` and `AsNumber` return nothing for what they cannot read: the accessors turn that into
 * false or 0, and `CanStandFor` into a refusal, on which `GetValue` falls back to the default.
 */
#include "engine/ports/remote_values.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/text/format.h"

namespace quoits {
namespace {

using Content = RemoteValue::Content;

/// What a 64-bit integer can hold, near enough. Beyond it a value is no number to us.
constexpr double kLargestNumber = 9.2e18;

std::optional<bool> AsFlag(const Content& content) {
    if (const auto* flag = std::get_if<bool>(&content)) return *flag;
    const auto* text = std::get_if<std::string>(&content);
    if (text != nullptr && (*text == "true" || *text == "false")) return *text == "true";
    return std::nullopt;
}

std::optional<double> AsNumber(const Content& content) {
    // Stays NaN for a flag, an empty text or one out of range such as "1e999"; the comparison at
    // the end is false for NaN, so none of these is a number.
    double number = NAN;
    if (const auto* integer = std::get_if<std::int64_t>(&content)) {
        number = static_cast<double>(*integer);
    } else if (const auto* real = std::get_if<double>(&content)) {
        number = *real;
    } else if (const auto* text = std::get_if<std::string>(&content)) {
        const char* end = text->data() + text->size();
        if (std::from_chars(text->data(), end, number).ptr != end) return std::nullopt;
    }
    return std::abs(number) <= kLargestNumber ? std::optional(number) : std::nullopt;
}

}  // namespace

bool RemoteValue::BooleanValue() const {
    return AsFlag(_content).value_or(false);
}

double RemoteValue::DoubleValue() const {
    return AsNumber(_content).value_or(0);
}

std::int64_t RemoteValue::LongValue() const {
    const auto* integer = std::get_if<std::int64_t>(&_content);
    // An integer skips the detour through `double`, which is exact only up to 2^53. The text "3.9"
    // gives 3, and the limit in `AsNumber` keeps the cast in range.
    return integer != nullptr ? *integer : static_cast<std::int64_t>(DoubleValue());
}

std::string RemoteValue::StringValue() && {
    if (auto* text = std::get_if<std::string>(&_content)) return std::move(*text);
    return std::as_const(*this).StringValue();
}

std::string RemoteValue::StringValue() const& {
    if (const auto* text = std::get_if<std::string>(&_content)) return *text;
    if (const auto* flag = std::get_if<bool>(&_content)) return *flag ? "true" : "false";
    if (const auto* real = std::get_if<double>(&_content)) return FormatNumber(*real);
    return std::to_string(LongValue());
}

bool RemoteValue::CanStandFor(const RemoteValue& other) const {
    // A text default accepts text alone: the number 5 does not replace "5".
    if (std::holds_alternative<std::string>(other._content))
        return _content.index() == other._content.index();
    if (std::holds_alternative<bool>(other._content)) return AsFlag(_content).has_value();
    return AsNumber(_content).has_value();
}

RemoteValue RemoteValues::GetValue(std::string_view key) {
    const auto preset = _defaults.find(key);
    RemoteValue fallback = preset != _defaults.end() ? preset->second : RemoteValue();
    const RemoteValue* active = FindActive(key);
    if (active == nullptr) return fallback;
    // With a default of 10, an active "12" is returned still as text, and "abc" yields 10. Without
    // a default any kind passes.
    return preset == _defaults.end() || active->CanStandFor(fallback) ? *active : fallback;
}

}  // namespace quoits

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Formats that come from scenes and other data. A format written in code uses fmt.

namespace quoits {

using Number = std::variant<std::int64_t, float, double>;
using FormatArgument = std::variant<std::int64_t, float, double, std::string_view>;

/// Writes a number, the same in every language. Halves round away from zero. The format is one of:
///
/// - empty or "G": the shortest text that reads back as the same number;
/// - a letter and a count: "D4" and "X2" (integers only; at least so many digits), "F2", "N0" (with
///   thousands separators) and "P1" (per cent), each with so many decimals, 2 by default;
/// - a pattern such as "00", "0.0#" or "x#,##0": '0' is a digit, '#' a digit unless it is an idle zero, ','
///   asks for thousands separators, and text may stand before and after (a '%' there multiplies by 100).
///
/// Anything else raises `FormatError`.
std::string FormatNumber(Number number, std::string_view format = {});

/// Fills the places of a format: "{1}", "{0:D2}", or with a width, "{0,5}" and "{0,-5:F1}". "{{" and "}}"
/// are braces. A stray brace, or a place without an argument, raises `FormatError`.
///
///     FormatText("Level {0:D2} of {1}", {level, name})
std::string FormatText(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// A decimal number, which may have a sign and blanks around it. Any other text, or a number that the type
/// cannot hold, raises `FormatError`.
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

/// The pieces between separators, empty ones included; they point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The text without whatever stands from a '<' to the next '>' on the same line.
std::string RemoveTags(std::string_view text);

/// UTF-8 text with its Latin, Greek and Cyrillic letters in capitals.
std::string ToUpper(std::string_view text);

}  // namespace quoits

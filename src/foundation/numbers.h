#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quoits::VarnExtensions {

/// Wraps on overflow; 1 for a power of 0 or less.
int Pow(int number, int power);

/// The decimal digit at `place`, from 0 for the units to 9, with the sign of `value`.
int GetNumberAtPlace(int value, int place);

/// Cuts `value` off, towards zero, after `digits` decimals.
float Truncate(float value, int digits);

bool Contains(std::span<const int> values, int value);

template <class Enum>
requires std::is_enum_v<Enum>
constexpr int AsInt(Enum key) {
    return static_cast<int>(key);
}

/// Reads "1,2,3". A piece that is not a number raises `FormatError`, and so does an empty text.
std::vector<int> ListIntFromString(std::string_view text);
std::vector<float> ListFloatFromString(std::string_view text);

/// Reads "1:10,2:20". Also raises for a pair without a colon and for a repeated key.
std::map<int, int> DictIntFromString(std::string_view text);
std::map<int, float> DictFloatFromString(std::string_view text);

/// The text that the list readers above take.
std::string ToString(std::span<const int> list);
std::string ToString(std::span<const float> list);

}  // namespace quoits::VarnExtensions

#include "foundation/numbers.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/text/format.h"

namespace quoits::VarnExtensions {
namespace {

constexpr int kHighestPlace = 9;

template <class T>
std::vector<T> ReadList(std::string_view text, T (*parse)(std::string_view)) {
    std::vector<T> list;
    for (const std::string_view piece : Split(text, ',')) list.push_back(parse(piece));
    return list;
}

template <class T>
std::map<int, T> ReadDict(std::string_view text, T (*parse)(std::string_view)) {
    std::map<int, T> dict;
    for (const std::string_view pair : Split(text, ',')) {
        const auto sides = Split(pair, ':');
        const int key = ParseInt(sides.front());
        if (!dict.emplace(key, parse(At(sides, 1))).second) {
            throw DuplicateKeyError("the key {} stands twice in '{}'", key, text);
        }
    }
    return dict;
}

}  // namespace

int Pow(int number, int power) {
    int result = 1;
    for (; power > 0; power /= 2, number *= number) {
        if (power % 2 == 1) result *= number;
    }
    return result;
}

int GetNumberAtPlace(int value, int place) {
    if (place < 0 || place > kHighestPlace) throw ArgumentOutOfRangeError("place");
    return value / Pow(10, place) % 10;
}

float Truncate(float value, int digits) {
    const double scale = std::pow(10.0, digits);
    return static_cast<float>(std::trunc(value * scale) / scale);
}

bool Contains(std::span<const int> values, int value) {
    return std::ranges::find(values, value) != values.end();
}

std::vector<int> ListIntFromString(std::string_view text) {
    return ReadList(text, ParseInt);
}

std::vector<float> ListFloatFromString(std::string_view text) {
    return ReadList(text, ParseFloat);
}

std::map<int, int> DictIntFromString(std::string_view text) {
    return ReadDict(text, ParseInt);
}

std::map<int, float> DictFloatFromString(std::string_view text) {
    return ReadDict(text, ParseFloat);
}

std::string ToString(std::span<const int> list) {
    return fmt::format("{}", fmt::join(list, ","));
}

std::string ToString(std::span<const float> list) {
    return fmt::format("{}", fmt::join(list, ","));
}

}  // namespace quoits::VarnExtensions

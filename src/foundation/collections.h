#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/base/log.h"

namespace quoits {

/// A list of integers as a record of its own. As a tower: its rings' colours, bottom first, 0 for none.
struct ArrayInt {
    std::vector<int> values;

    ArrayInt() = default;
    explicit ArrayInt(std::vector<int> values) : values(std::move(values)) {}
    ArrayInt(int first, int second, int third, int fourth) : values{first, second, third, fourth} {}

    bool operator==(const ArrayInt&) const = default;
};

// A sequence is anything that a range-for can walk, a `Grid` included.
namespace MyArrayExtensions {

template <class Sequence, class Action>
void MyForeach(Sequence&& arrs, Action action) {
    for (auto&& element : arrs) action(element);
}

template <class Sequence, class Predicate>
bool MyAll(const Sequence& arrs, Predicate predicate) {
    return std::ranges::all_of(arrs, predicate);
}

template <class Sequence, class Predicate>
bool MyAny(const Sequence& arrs, Predicate predicate) {
    return std::ranges::any_of(arrs, predicate);
}

template <class Sequence, class Predicate>
int MyCount(const Sequence& arrs, Predicate predicate) {
    return static_cast<int>(std::ranges::count_if(arrs, predicate));
}

/// `predicate` is asked only about the elements that pass `where`.
template <class Sequence, class Predicate, class Where>
int MyCount(const Sequence& arrs, Predicate predicate, Where where) {
    return MyCount(arrs, [&](const auto& element) { return where(element) && predicate(element); });
}

/// Sets every element there is; adds none.
template <class Sequence>
void Populate(Sequence& arr, const std::ranges::range_value_t<Sequence>& value) {
    std::fill(std::begin(arr), std::end(arr), value);
}

/// "a,b,c"
template <class Sequence>
std::string toJoinString(const Sequence& arrs) {
    return fmt::format("{}", fmt::join(arrs, ","));
}

/// "introdude:a,b,c"
template <class Sequence>
std::string ConvertToString(const Sequence& list, std::string_view introdude) {
    return fmt::format("{}:{}", introdude, toJoinString(list));
}

template <class Sequence>
void PrintList(const Sequence& list, std::string_view introdude) {
    Log::Info("{}", ConvertToString(list, introdude));
}

/// Wraps on overflow.
int Sum(std::span<const int> arr);

}  // namespace MyArrayExtensions

// A comparer tells whether two elements are equal.
namespace CollectionUtils {

/// -1 when no element passes.
template <class Sequence, std::predicate<const std::ranges::range_value_t<Sequence>&> Predicate>
int IndexOf(const Sequence& collection, Predicate predicate) {
    const auto found = std::ranges::find_if(collection, predicate);
    if (found == std::end(collection)) return -1;
    return static_cast<int>(std::distance(std::begin(collection), found));
}

template <class Sequence, class Comparer = std::equal_to<>>
int IndexOf(const Sequence& list, const std::ranges::range_value_t<Sequence>& value, Comparer comparer = {}) {
    return IndexOf(list, [&](const auto& element) -> bool { return comparer(element, value); });
}

template <class Sequence, class Comparer = std::equal_to<>>
bool ContainsValue(const Sequence& source, const std::ranges::range_value_t<Sequence>& value,
                   Comparer comparer = {}) {
    return IndexOf(source, value, comparer) >= 0;
}

/// Appends `value` unless the list has it; tells whether it did.
template <class T, class Comparer = std::equal_to<>>
bool AddDistinct(std::vector<T>& list, const std::type_identity_t<T>& value, Comparer comparer = {}) {
    if (ContainsValue(list, value, comparer)) return false;
    list.push_back(value);
    return true;
}

/// Tries every one of `values`; tells whether all were added.
template <class T, class Sequence = std::vector<T>, class Comparer = std::equal_to<>>
bool AddRangeDistinct(std::vector<T>& list, const Sequence& values, Comparer comparer = {}) {
    bool addedAll = true;
    for (const auto& value : values) addedAll &= AddDistinct(list, value, comparer);
    return addedAll;
}

}  // namespace CollectionUtils
}  // namespace quoits

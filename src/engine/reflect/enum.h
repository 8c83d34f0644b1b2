#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

// An enumeration gets its names from BOOST_DEFINE_ENUM_CLASS(Name, A, B, C) or, when its numbers are not
// 0, 1, 2, ..., from BOOST_DESCRIBE_ENUM(Name, A, B, C) after its definition.

namespace quoits {

struct Enumerator {
    std::string_view name;
    int value;
};

/// In the order of the description.
template <class E>
const std::vector<Enumerator>& Enumerators() {
    static const std::vector<Enumerator> all = []<template <class...> class List, class... D>(List<D...>) {
        return std::vector<Enumerator>{{D::name, static_cast<int>(D::value)}...};
    }(boost::describe::describe_enumerators<E>());
    return all;
}

const Enumerator* FindEnumerator(const std::vector<Enumerator>& all, int value);
const Enumerator* FindEnumerator(const std::vector<Enumerator>& all, std::string_view name);

template <class E>
bool IsEnumerator(E value) {
    return FindEnumerator(Enumerators<E>(), static_cast<int>(value)) != nullptr;
}

/// The member's name, or the number when no member has it.
template <class E>
std::string EnumName(E value) {
    const Enumerator* found = FindEnumerator(Enumerators<E>(), static_cast<int>(value));
    return found != nullptr ? std::string(found->name) : std::to_string(static_cast<int>(value));
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const Enumerator& enumerator : Enumerators<E>()) values.push_back(static_cast<E>(enumerator.value));
    return values;
}

}  // namespace quoits

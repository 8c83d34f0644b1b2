#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace quoits {

/// The base of every error the program raises. The engine catches it where it entered game code, logs it
/// and goes on (see `Guard`).
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

/// An argument that the function cannot work with.
struct ArgumentError : Error {
    using Error::Error;
};

/// An argument, usually an enumeration value, for which the function has no case.
struct ArgumentOutOfRangeError : ArgumentError {
    explicit ArgumentOutOfRangeError(std::string_view argument = {}, std::string_view detail = {});
};

struct IndexError : Error {
    IndexError(std::int64_t index, std::size_t size);
};

struct MissingKeyError : Error {
    using Error::Error;
};

struct DuplicateKeyError : Error {
    using Error::Error;
};

/// A text that does not have the form it should: a number, a date, JSON, a scene.
struct FormatError : Error {
    using Error::Error;
};

/// A `Ref` was followed that was never set or whose target is destroyed.
struct UnsetReferenceError : Error {
    using Error::Error;
};

struct NotImplementedError : Error {
    using Error::Error;
};

struct NotSupportedError : Error {
    using Error::Error;
};

/// The size of a list as the `int` that indexes it.
template <class List>
int SizeOf(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, std::int64_t index) {
    return index >= 0 && index < SizeOf(list);
}

/// `list[index]`, raising `IndexError` outside the list.
template <class List>
decltype(auto) At(List&& list, std::int64_t index) {
    if (!HasIndex(list, index)) throw IndexError(index, std::size(list));
    return list[static_cast<std::size_t>(index)];
}

}  // namespace quoits

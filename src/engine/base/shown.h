#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include <fmt/core.h>

#include "engine/base/activity.h"

namespace quoits {

template <class T>
class Shown;

template <class T>
struct IsShown : std::false_type {};
template <class T>
struct IsShown<Shown<T>> : std::true_type {
    using Value = T;
};

/// A field of something that is drawn. It reads as its value, and giving it another value notes `Activity`:
/// that is how the draw step learns that the picture may have changed, where it would otherwise not look.
/// A copy is not a change; the copy's owner is new, and the scenes note that.
template <class T>
class Shown {
public:
    Shown() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): it stands for its value.
    Shown(T value) : _value(std::move(value)) {}
    Shown(const Shown&) = default;
    Shown(Shown&&) noexcept = default;
    ~Shown() = default;

    Shown& operator=(const Shown& other) { return *this = other._value; }
    Shown& operator=(Shown&& other) noexcept { return *this = std::move(other._value); }
    Shown& operator=(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (_value == value) return *this;
        }
        _value = std::move(value);
        Activity::Note();
        return *this;
    }
    template <class U>
    Shown& operator+=(const U& step) {
        return *this = _value + step;
    }
    template <class U>
    Shown& operator-=(const U& step) {
        return *this = _value - step;
    }
    template <class U>
    Shown& operator*=(const U& factor) {
        return *this = _value * factor;
    }

    // NOLINTNEXTLINE(google-explicit-constructor)
    operator const T&() const { return _value; }
    const T& operator*() const { return _value; }
    const T* operator->() const { return &_value; }
    /// The value, to change a part of it in place. It is noted as changed.
    T& Change() {
        Activity::Note();
        return _value;
    }

    /// Compares with a value; deduced, so that no value becomes a `Shown` to be compared.
    template <class Self, class U>
    requires std::same_as<Self, Shown> &&(!IsShown<U>::value) && requires(const T& held, const U& other) {
        held == other;
    }
    friend bool operator==(const Self& shown, const U& value) { return shown._value == value; }

private:
    T _value{};
};

/// The value of a drawn field, or the value itself.
template <class T>
const T& Unshown(const Shown<T>& shown) {
    return *shown;
}
template <class T>
const T& Unshown(const T& value) {
    return value;
}

}  // namespace quoits

template <class T, class Char>
struct fmt::formatter<quoits::Shown<T>, Char> : fmt::formatter<T, Char> {
    template <class Context>
    auto format(const quoits::Shown<T>& shown, Context& context) const {
        return fmt::formatter<T, Char>::format(*shown, context);
    }
};

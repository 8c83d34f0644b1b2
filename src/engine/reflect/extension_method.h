#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/error.h"
#include "engine/reflect/type.h"

namespace quoits {

/// A free function that can be found by the type of its first parameter.
struct ExtensionMethod {
    std::string_view name;
    TypeGetter extended = nullptr;
    /// Takes one value for each parameter, the first included. Gives none when the function has no result.
    Value (*call)(std::span<const Value> arguments) = nullptr;

    /// Every parameter, and the result, must be of a type that `TypeOf` knows.
    template <auto Function>
    static ExtensionMethod Of(std::string_view name) {
        return
            []<class First, class... Rest, class Result>(std::string_view name, Result (*)(First, Rest...)) {
                const auto call = [](std::span<const Value> arguments) {
                    return Call(Function, arguments, std::index_sequence_for<First, Rest...>());
                };
                return ExtensionMethod{name, &TypeOf<std::remove_cvref_t<First>>, call};
            }(name, Function);
    }

private:
    template <class Result, class... Parameters, std::size_t... I>
    static Value Call(Result (*function)(Parameters...), std::span<const Value> arguments,
                      std::index_sequence<I...>) {
        if (arguments.size() != sizeof...(I)) {
            throw ArgumentError("{} arguments for {} parameters", arguments.size(), sizeof...(I));
        }
        const auto call = [&] {
            return function(
                detail::Cast<std::remove_cvref_t<Parameters>>(arguments[I].Require(typeid(Parameters)))...);
        };
        if constexpr (std::is_void_v<Result>) {
            call();
            return {};
        } else {
            return Value::Own(call());
        }
    }
};

namespace Types {

/// In the order in which they were added.
const std::vector<ExtensionMethod>& ExtensionMethods();
/// Meant to initialise a constant, so that the methods are registered before `main`; it returns true.
bool AddExtensionMethods(std::initializer_list<ExtensionMethod> methods);

}  // namespace Types
}  // namespace quoits

/*
 * Turns a C++ type into a Type, a table of functions over untyped addresses through which its
 * values can be read, set and resized by code that does not know it. TypeOf sorts the type at
 * compile time: leaves, holders and Ref go to DeriveType, where constraints choose the
 * DescribeKind overload, and the rest are looked up. A holder stores the function that describes
 * its element, not the description itself, so nested types are described when first asked for.
 */
#pragma once

// How `TypeOf` derives the description of every type that is not a record. Included by type.h.

#include "engine/reflect/type.h"

namespace quoits {
namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIsInstance = false;
// Args takes in defaulted arguments too, so a std::vector matches whatever its allocator.
template <template <class...> class Template, class... Args>
inline constexpr bool kIsInstance<Template<Args...>, Template> = true;

template <class T>
concept Named = requires(const T& value, std::string_view text) {
    { T::FromText(text) } -> std::same_as<T>;
    value.ToText();
};

template <class T>
concept Leaf = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string> || Named<T>;

template <class T>
concept Listed = kIsInstance<T, std::vector> || kIsInstance<T, std::deque>;

template <class T>
concept Holder = Listed<T> || kIsInstance<T, std::optional> || kIsInstance<T, std::shared_ptr> ||
    kIsInstance<T, ReactiveProperty>;

// Nothing is checked here: the address must be that of a T itself, since a void pointer keeps
// neither the type nor the offset between a base and a derived object.
template <class T>
T& Cast(void* address) {
    return *static_cast<T*>(address);
}

template <class T>
const T& Cast(const void* address) {
    return *static_cast<const T*>(address);
}

// Number differs from T for an enum, whose limits are those of its underlying type, since
// numeric_limits of the enum itself would give zeros.
template <class T, class Number>
void DescribeInteger(Type& type) {
    using Limits = std::numeric_limits<Number>;
    type.getInteger = [](const void* self) { return static_cast<std::int64_t>(Cast<T>(self)); };
    type.setInteger = [](void* self, std::int64_t value) { Cast<T>(self) = static_cast<T>(value); };
    type.least = Limits::min();  // NOLINT(bugprone-signed-char-misuse): a char field holds a number
    // Values travel as std::int64_t, so the larger maximum of std::uint64_t is cut to what fits;
    // comparing as unsigned keeps it from turning negative first.
    type.greatest = std::min<std::uint64_t>(Limits::max(), std::numeric_limits<std::int64_t>::max());
}

template <Leaf T>
void DescribeKind(Type& type) {
    type.assign = [](void* target, const void* source) { Cast<T>(target) = Cast<T>(source); };
    if constexpr (std::is_enum_v<T>) {
        type.kind = TypeKind::Enum;
        type.enumerators = &Enumerators<T>();
        DescribeInteger<T, std::underlying_type_t<T>>(type);
    } else if constexpr (std::is_integral_v<T>) {
        type.kind = std::same_as<T, bool> ? TypeKind::Bool : TypeKind::Integer;
        DescribeInteger<T, T>(type);
    } else if constexpr (std::is_floating_point_v<T>) {
        type.kind = TypeKind::Real;
        type.getReal = [](const void* self) { return static_cast<double>(Cast<T>(self)); };
        type.setReal = [](void* self, double value) { Cast<T>(self) = static_cast<T>(value); };
    } else if constexpr (Named<T>) {
        type.kind = TypeKind::Named;
        type.getText = [](const void* self) { return std::string(Cast<T>(self).ToText()); };
        type.setText = [](void* self, std::string_view text) { Cast<T>(self) = T::FromText(text); };
    } else {
        type.kind = TypeKind::Text;
        type.name = "string";
        type.getText = [](const void* self) { return Cast<T>(self); };
        type.setText = [](void* self, std::string_view text) { Cast<T>(self) = text; };
    }
}

template <Holder T>
void DescribeKind(Type& type) {
    if constexpr (Listed<T>) {
        // std::vector<bool> packs its flags into bits, so there is no bool whose address item
        // could give.
        static_assert(!std::same_as<T, std::vector<bool>>, "describe a list of flags as a std::deque<bool>");
        type.kind = TypeKind::List;
        type.element = &TypeOf<typename T::value_type>;
        type.count = [](const void* self) { return Cast<T>(self).size(); };
        // Growing may move a vector's elements, so an address from item holds only until the next
        // resize or erase.
        type.resize = [](void* self, std::size_t count) { Cast<T>(self).resize(count); };
        type.item = [](void* self, std::size_t index) -> void* { return &Cast<T>(self)[index]; };
        type.erase = [](void* self, std::ptrdiff_t at) { Cast<T>(self).erase(Cast<T>(self).begin() + at); };
    } else if constexpr (kIsInstance<T, ReactiveProperty>) {
        type.kind = TypeKind::Property;
        type.element = &TypeOf<typename T::ValueType>;
        type.count = [](const void*) -> std::size_t { return 1; };
        type.resize = [](void*, std::size_t) {};
        type.item = [](void* self, std::size_t) -> void* { return &Cast<T>(self).Unwatched(); };
    } else {
        using Element = std::remove_reference_t<decltype(*std::declval<T&>())>;
        type.kind = TypeKind::Optional;
        type.element = &TypeOf<Element>;
        type.count = [](const void* self) -> std::size_t { return Cast<T>(self) ? 1 : 0; };
        // Any count but 0 puts in a fresh default value, even when one is there: resizing from 1
        // to 1 discards the old value or, for a shared pointer, leaves it to its other owners.
        type.resize = [](void* self, std::size_t count) {
            if (count == 0) {
                Cast<T>(self).reset();
            } else if constexpr (kIsInstance<T, std::optional>) {
                Cast<T>(self).emplace();
            } else {
                Cast<T>(self) = std::make_shared<Element>();
            }
        };
        // Needs a value to be there, so count must be 1; the index is ignored.
        type.item = [](void* self, std::size_t) -> void* { return &*Cast<T>(self); };
    }
}

template <class T>
requires kIsInstance<T, Ref>
void DescribeKind(Type& type) {
    using Target = std::remove_pointer_t<decltype(std::declval<T>().Get())>;
    type.kind = TypeKind::Reference;
    type.name = TypeName(typeid(Target));
    type.getTarget = [](const void* self) -> Referent* { return Cast<T>(self).Get(); };
    type.setTarget = [](void* self, Referent* target) {
        // An object that is not a Target casts to null, so the reference ends up cleared, not
        // unchanged, and the result is false. Passing null clears it too but counts as success.
        Cast<T>(self) = dynamic_cast<Target*>(target);
        return Cast<T>(self) || target == nullptr;
    };
}

template <class T>
Type DeriveType() {
    Type type{.name = TypeName(typeid(T)), .id = &typeid(T)};
    type.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    DescribeKind<T>(type);
    return type;
}

}  // namespace detail

/// A record's description is looked up in the registry; that of any other type is derived.
template <class T>
const Type& TypeOf() {
    if constexpr (detail::Leaf<T> || detail::Holder<T> || detail::kIsInstance<T, Ref>) {
        static const Type derived = detail::DeriveType<T>();
        return derived;
    } else {
        // Looked up once for each type and then kept, so what Get gave must stay valid for the
        // rest of the run.
        static const Type& described = Types::Get(typeid(T));
        return described;
    }
}

}  // namespace quoits

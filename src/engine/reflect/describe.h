#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include "engine/base/shown.h"
#include "engine/reflect/type.h"

/// Describes a class and enters it in the registry. It stands in the class's source file, in the class's
/// namespace, and lists the public fields that scenes, templates and JSON hold, in the order they are
/// written. `Base` is the nearest described base class, or `void`. At most 52 fields fit in one list.
///
///     QUOITS_TYPE(Door, Component, hinge, openAngle)
///         .Operation<&Door::Open>("Open");
#define QUOITS_TYPE(Class, Base, ...)                          \
    BOOST_DESCRIBE_STRUCT(Class, (), (__VA_ARGS__))            \
    [[maybe_unused]] static const auto kDescriptionOf##Class = \
        ::quoits::Description<Class, Base>(#Class).ListedFields()

namespace quoits {

namespace detail {

template <class Method>
struct Signature;

template <class R, class Self, class... Parameters>
struct Signature<R (Self::*)(Parameters...)> {
    static_assert(sizeof...(Parameters) <= 1, "a described method takes one argument at most");
    using Result = std::remove_cvref_t<R>;
    using Parameter = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Parameters..., void>>>;
};

template <class R, class Self, class... Parameters>
struct Signature<R (Self::*)(Parameters...) const> : Signature<R (Self::*)(Parameters...)> {};

template <class T>
constexpr TypeGetter TypeOrNone() {
    if constexpr (std::is_void_v<T>) {
        return nullptr;
    } else {
        return &TypeOf<T>;
    }
}

}  // namespace detail

/// Builds the description of `T`. Use it directly where `QUOITS_TYPE` does not fit: for a template's
/// instance, or for fields that go by other names.
template <class T, class Base = void>
class Description {
public:
    explicit Description(std::string name) : _type(&Types::Add(std::move(name), typeid(T))) {
        if constexpr (!std::is_void_v<Base>) {
            _type->base = &TypeOf<Base>;
            _type->toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
        }
        if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Referent, T>) {
            _type->createReferent = []() -> std::unique_ptr<Referent> {
                return std::unique_ptr<Referent>(new T());  // Spares each class a unique_ptr of its own.
            };
        } else if constexpr (std::is_default_constructible_v<T>) {
            _type->create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        }
        if constexpr (requires(T & record) { record.OnLoaded(); }) {
            _type->onLoaded = [](void* self) { detail::Cast<T>(self).OnLoaded(); };
        }
    }

    Description ListedFields() const {
        [this]<template <class...> class List, class... Listed>(List<Listed...>) {
            (this->template Field<Listed::pointer>(Listed::name), ...);
        }(boost::describe::describe_members<T, boost::describe::mod_public>());
        return *this;
    }

    template <auto Pointer>
    Description Field(std::string_view name) const {
        using FieldType = std::remove_reference_t<decltype(std::declval<T&>().*Pointer)>;
        if constexpr (IsShown<FieldType>::value) {
            // Reached by name, a drawn field is taken to change.
            return Add(
                {.name = name,
                 .type = &TypeOf<typename IsShown<FieldType>::Value>,
                 .address = [](void* self) -> void* { return &(detail::Cast<T>(self).*Pointer).Change(); }});
        } else {
            return Add({.name = name, .type = &TypeOf<FieldType>, .address = [](void* self) -> void* {
                            return &(detail::Cast<T>(self).*Pointer);
                        }});
        }
    }

    /// A method that a scene's callback or a delayed call can name.
    template <auto Method>
    Description Operation(std::string_view name) const {
        return AddMethod<Method>(name, MemberKind::Method);
    }

    /// An accessor whose value can be read by name. It is not loaded or written.
    template <auto Getter>
    Description Property(std::string_view name) const {
        return AddMethod<Getter>(name, MemberKind::Property);
    }

private:
    template <auto Method>
    static Value Call(void* self, [[maybe_unused]] const Value& argument) {
        using Signature = detail::Signature<decltype(Method)>;
        using Parameter = typename Signature::Parameter;
        const auto call = [&]() -> decltype(auto) {
            if constexpr (std::is_void_v<Parameter>) {
                return (detail::Cast<T>(self).*Method)();
            } else {
                return (detail::Cast<T>(self).*
                        Method)(detail::Cast<Parameter>(argument.Require(typeid(Parameter))));
            }
        };
        if constexpr (std::is_void_v<typename Signature::Result>) {
            call();
            return {};
        } else {
            return Value::Own(call());
        }
    }

    template <auto Method>
    Description AddMethod(std::string_view name, MemberKind kind) const {
        using Signature = detail::Signature<decltype(Method)>;
        return Add({.name = name,
                    .kind = kind,
                    .type = detail::TypeOrNone<typename Signature::Result>(),
                    .parameter = detail::TypeOrNone<typename Signature::Parameter>(),
                    .call = &Call<Method>});
    }

    Description Add(Member member) const {
        member.declaredBy = &TypeOf<T>;
        _type->members.push_back(member);
        return *this;
    }

    Type* _type;
};

}  // namespace quoits

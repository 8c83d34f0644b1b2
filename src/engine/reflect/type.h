#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/type_name.h"
#include "engine/reflect/enum.h"

namespace quoits {

template <class T>
class ReactiveProperty;
struct Type;
class Value;

/// Types name each other through functions, so that the order in which they register does not matter.
using TypeGetter = const Type& (*)();

enum class TypeKind {
    Bool,
    Integer,
    Real,
    Text,
    Enum,
    /// Written as one text through its `FromText` and `ToText`: a colour, an asset.
    Named,
    /// A class with described fields.
    Record,
    /// `std::vector`, or `std::deque` (a list of flags needs one).
    List,
    /// `std::optional` or `std::shared_ptr`.
    Optional,
    /// `ReactiveProperty`.
    Property,
    /// `Ref`.
    Reference,
};

enum class MemberKind { Field, Property, Method, Event, Constructor };

struct Member {
    std::string_view name;
    MemberKind kind = MemberKind::Field;
    /// The type of a field or property, or of a method's result; null for a method without one.
    TypeGetter type = nullptr;
    /// The type of a method's one parameter, if it has one.
    TypeGetter parameter = nullptr;
    TypeGetter declaredBy = nullptr;
    void* (*address)(void* self) = nullptr;
    Value (*call)(void* self, const Value& argument) = nullptr;

    /// A field in place, or the result of a property or method. `self` may be of a derived class.
    Value Get(const Value& self) const;
    Value Invoke(const Value& self, const Value& argument) const;
};

/// What the program knows of a type at run time. Each function serves the kinds named above it.
struct Type {
    std::string name;
    TypeKind kind = TypeKind::Record;
    const std::type_info* id = nullptr;

    /// Null when the type cannot be made without arguments.
    std::shared_ptr<void> (*create)() = nullptr;
    /// Bool, Integer, Real, Text, Enum, Named.
    void (*assign)(void* target, const void* source) = nullptr;

    /// Bool, Integer, Enum. The setter takes only numbers from `least` to `greatest`.
    std::int64_t (*getInteger)(const void*) = nullptr;
    void (*setInteger)(void*, std::int64_t) = nullptr;
    std::int64_t least = 0;
    std::int64_t greatest = 0;
    const std::vector<Enumerator>* enumerators = nullptr;

    /// Real.
    double (*getReal)(const void*) = nullptr;
    void (*setReal)(void*, double) = nullptr;

    /// Text, Named.
    std::string (*getText)(const void*) = nullptr;
    void (*setText)(void*, std::string_view) = nullptr;

    /// List, Optional (which holds none or one) and Property (always one).
    TypeGetter element = nullptr;
    std::size_t (*count)(const void*) = nullptr;
    void (*resize)(void*, std::size_t) = nullptr;
    void* (*item)(void*, std::size_t) = nullptr;
    /// List.
    void (*erase)(void*, std::ptrdiff_t index) = nullptr;

    /// Reference. The setter returns false when the target is not of the class referred to.
    Referent* (*getTarget)(const void*) = nullptr;
    bool (*setTarget)(void*, Referent*) = nullptr;

    /// Record: its own members, not those of its base.
    std::vector<Member> members;
    TypeGetter base = nullptr;
    void* (*toBase)(void*) = nullptr;
    /// Record: its `OnLoaded`, which checks or repairs it once its fields have been read from JSON.
    void (*onLoaded)(void*) = nullptr;
    /// Record: set for a component that can be made without arguments.
    std::unique_ptr<Referent> (*createReferent)() = nullptr;

    /// Whether this is `other` or derives from it.
    bool Is(const Type& other) const;
    /// Looks in this class, then in its bases.
    const Member* FindMember(std::string_view memberName, MemberKind memberKind) const;
    const Member* FindField(std::string_view fieldName) const {
        return FindMember(fieldName, MemberKind::Field);
    }
    /// Every field, those of the bases first: the order in which they are written.
    std::vector<const Member*> Fields() const;

    bool operator==(const Type& other) const { return *id == *other.id; }
};

/// The described classes.
namespace Types {

const Type* Find(std::string_view name);
/// Raises an error for a class without a description.
const Type& Get(const std::type_info& id);
std::vector<const Type*> All();
/// Descriptions register themselves before `main`; see `QUOITS_TYPE`.
Type& Add(std::string name, const std::type_info& id);

}  // namespace Types

template <class T>
const Type& TypeOf();

/// An object together with its type. It either borrows the object, and is then good for as long as a
/// pointer to it would be, or shares the ownership of it.
class Value {
public:
    Value() = default;
    Value(const Type& type, void* address) : _type(&type), _address(address) {}

    /// Borrows. The type is the object's own class, not that of the reference it is reached through.
    template <class T>
    static Value Of(T& object) {
        auto* address = const_cast<std::remove_const_t<T>*>(&object);
        if constexpr (std::is_polymorphic_v<T>) {
            if (typeid(object) != typeid(T))
                return {Types::Get(typeid(object)), dynamic_cast<void*>(address)};
        }
        return {TypeOf<std::remove_const_t<T>>(), address};
    }

    template <class T>
    static Value Own(T object) {
        return {TypeOf<T>(), std::make_shared<T>(std::move(object))};
    }

    /// A new object as its constructor without arguments makes it.
    static Value New(const Type& type);

    explicit operator bool() const { return _type != nullptr; }
    /// Raises an error on none.
    const Type& GetType() const;
    void* Address() const { return _address; }

    /// Null unless the object is a `T` or derives from it.
    template <class T>
    T* As() const {
        return static_cast<T*>(AddressAs(typeid(T)));
    }
    void* AddressAs(const std::type_info& id) const;
    /// Like `AddressAs`, but raises `ArgumentError` in place of null.
    void* Require(const std::type_info& id) const;

    /// The element of a list, optional or property, in place; raises `IndexError` when there is none.
    Value Item(std::int64_t index = 0) const;

private:
    Value(const Type& type, std::shared_ptr<void> owned)
        : _type(&type), _address(owned.get()), _owned(std::move(owned)) {}

    const Type* _type = nullptr;
    void* _address = nullptr;
    std::shared_ptr<void> _owned;
};

/// Copies every described field, deeply. Each reference is passed through `remap`, if there is one.
void CopyValue(const Value& target, const Value& source,
               const std::function<Referent*(Referent*)>& remap = {});

}  // namespace quoits

#include "engine/reflect/type_of.h"

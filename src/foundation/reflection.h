#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/extension_method.h"
#include "engine/reflect/type.h"
#include "engine/rx/reactive_property.h"

namespace quoits {

namespace TypeExtension {

/// Integers and floating-point numbers; not flags, characters or enumerations.
bool IsNumericType(const Type& type);

/// Those whose first parameter is exactly `t`, not a base of it.
std::vector<ExtensionMethod> GetExtensionMethods(const Type& t);
std::optional<ExtensionMethod> GetExtensionMethod(const Type& t, std::string_view MethodeName);

}  // namespace TypeExtension

namespace ReflectionsUtils {

/// The type of a field, property or event, or of a method's result (null when it has none).
const Type* GetUnderlyingType(const Member& member);

/// Reads a field, in place, or a property.
Value GetValue(const Member& member, const Value& object);

}  // namespace ReflectionsUtils

namespace ReflectionExtensions {

/// Whether `interface` is among the described bases of `type`.
bool IsImplementingInterface(const Type& type, const Type& interface);
/// The same for any instance of the class template of that name.
bool IsImplementingInterface(const Type& type, std::string_view templateName);

bool IsList(const Type& type);

// An object that is not a list is logged and then asked for its own member of that name ("Item" for `Get`
// and `Set`). An item of the wrong type is logged, and the call raises. Items are copied and compared by
// their described fields.

int Count(const Value& object);
void Add(const Value& object, const Value& item);
/// Removes the first element that equals `item`, if any does.
void Remove(const Value& object, const Value& item);
void RemoveAt(const Value& object, int index);
void Set(const Value& object, int index, const Value& item);
/// The element in place.
Value Get(const Value& object, int index);

/// Converts between numbers, flags and texts as the field needs; an enumeration is set from an `int`.
/// Raises when there is no such conversion or the value does not fit.
void SetValue(const Member& field, const Value& target, const Value& value);

}  // namespace ReflectionExtensions

/// A described class as a value, stored as its name.
struct TypeHandle {
    const Type* type = nullptr;

    /// The empty text gives no type; an unknown name raises.
    static TypeHandle FromText(std::string_view name);
    std::string ToText() const { return type != nullptr ? type->name : ""; }

    bool operator==(const TypeHandle&) const = default;
};

using TypeReactiveProperty = ReactiveProperty<TypeHandle>;

/// A record with a property and one that adds a field, for trying out the functions above.
class TestA {
public:
    const std::string& stringA() const { return _stringA; }
    void SetStringA(std::string text) { _stringA = std::move(text); }

private:
    std::string _stringA;
};

struct TestB : TestA {
    std::string stringB;
};

}  // namespace quoits

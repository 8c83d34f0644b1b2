/*
 * Works on objects whose types are known only at run time, through their Type and Member
 * descriptions. List operations act directly on described lists; for other objects most of them
 * log and then call the object's own member through CallMember. Items are first turned into a
 * detached element by ToElement, then stored with CopyValue or matched with AreEqual. SetValue
 * copies matching types and otherwise picks a conversion by the kind of the field, using the As
 * functions to read the value and SetInteger to guard the range.
 */
#include "foundation/reflection.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/reflect/describe.h"
#include "engine/text/format.h"
#include "foundation/collections.h"

namespace quoits {
namespace {

template <class... Candidates>
bool IsOneOf(const Type& type) {
    return ((*type.id == typeid(Candidates)) || ...);
}

// Climbs the chain of bases and stops at a type without one. The type itself is not tested, so no
// type counts as implementing itself.
template <class Predicate>
bool HasBase(const Type& type, Predicate predicate) {
    return type.base != nullptr && (predicate(type.base()) || HasBase(type.base(), predicate));
}

// Logs on every call for a non-list, and the result tells the caller whether it may use the list
// functions of the type.
bool CheckList(const Value& object) {
    const Type& type = object.GetType();
    if (!ReflectionExtensions::IsList(type)) Log::Error("{}is not list", type.name);
    return ReflectionExtensions::IsList(type);
}

// A missing member raises here, so a fallback never goes by silently. Without an argument, an
// empty Value is passed.
Value CallMember(const Value& object, std::string_view name, MemberKind kind, const Value& argument = {}) {
    const Member* member = object.GetType().FindMember(name, kind);
    if (member == nullptr) throw MissingKeyError("{} has no member {}", object.GetType().name, name);
    return member->Invoke(object, argument);
}

/// A copy of `item` as an element of `list`, which stays good while the list changes.
Value ToElement(const Value& list, const Value& item) {
    const Type& element = list.GetType().element();
    if (!item.GetType().Is(element)) Log::Error("{} must be {}", item.GetType().name, element.name);
    // The item may itself sit in the list, where a resize or an erase could move or destroy it.
    // The copy does not depend on that storage.
    Value copy = Value::New(element);
    CopyValue(copy, item);
    return copy;
}

/// Both are of the same type.
bool AreEqual(const Value& a, const Value& b) {
    // The accessors that a type has decide how it is compared. What is left after numbers, texts,
    // targets and records is compared as a counted sequence.
    const Type& type = a.GetType();
    const auto sameBy = [&](auto get) { return get(a.Address()) == get(b.Address()); };
    if (type.getInteger != nullptr) return sameBy(type.getInteger);
    if (type.getReal != nullptr) return sameBy(type.getReal);
    if (type.getText != nullptr) return sameBy(type.getText);
    if (type.getTarget != nullptr) return sameBy(type.getTarget);
    if (type.kind == TypeKind::Record) {
        return std::ranges::all_of(
            type.Fields(), [&](const Member* field) { return AreEqual(field->Get(a), field->Get(b)); });
    }
    // Equal counts are established first, so each index used below exists in both.
    if (!sameBy(type.count)) return false;
    for (int i = 0; std::cmp_less(i, type.count(a.Address())); ++i) {
        if (!AreEqual(a.Item(i), b.Item(i))) return false;
    }
    return true;
}

[[noreturn]] void ThrowNoConversion(const Value& value, std::string_view wanted) {
    throw ArgumentError("this {} cannot be converted to {}", value.GetType().name, wanted);
}

double AsReal(const Value& value) {
    const Type& type = value.GetType();
    if (type.getReal != nullptr) return type.getReal(value.Address());
    // Large 64-bit integers lose digits as a double, which is why AsInteger reads integers
    // directly instead of coming through here.
    if (type.getInteger != nullptr) return static_cast<double>(type.getInteger(value.Address()));
    if (const auto* text = value.As<std::string>()) return ParseDouble(*text);
    ThrowNoConversion(value, "a number");
}

/// Halves go to the even neighbour.
std::int64_t AsInteger(const Value& value) {
    constexpr double kBeyondLong = 0x1p63;
    if (value.GetType().getInteger != nullptr) return value.GetType().getInteger(value.Address());
    if (const auto* text = value.As<std::string>()) return ParseLong(*text);
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(AsReal(value));
    // The limit, 2 to the power 63, is the first value too large for the result. The negated
    // comparison also refuses NaN, for which every ordering test is false.
    if (!(std::abs(rounded) < kBeyondLong)) ThrowNoConversion(value, "an integer");
    return static_cast<std::int64_t>(rounded);
}

// Text has to spell true or false, in any case; "1" raises. Other values count as true when they
// are not 0.
bool AsFlag(const Value& value) {
    const auto* text = value.As<std::string>();
    if (text == nullptr) return AsReal(value) != 0;
    const std::string word = ToUpper(*text);
    if (word != "TRUE" && word != "FALSE") throw FormatError("'{}' is neither true nor false", *text);
    return word == "TRUE";
}

std::string AsText(const Value& value) {
    const Type& type = value.GetType();
    if (type.getText != nullptr) return type.getText(value.Address());
    // Flags are handled before the integer path, which would write a number instead of a word.
    if (const auto* flag = value.As<bool>()) return *flag ? "True" : "False";
    // A float is formatted as it is, because widening it to double first could bring out extra
    // digits, as with 0.1.
    if (const auto* single = value.As<float>()) return FormatNumber(*single);
    if (type.getInteger == nullptr) return FormatNumber(AsReal(value));
    const std::int64_t number = AsInteger(value);
    // An enumeration value without a name is written as its number.
    const Enumerator* named =
        type.kind == TypeKind::Enum ? FindEnumerator(*type.enumerators, static_cast<int>(number)) : nullptr;
    return named != nullptr ? std::string(named->name) : FormatNumber(number);
}

void SetInteger(const Value& target, std::int64_t number) {
    const Type& type = target.GetType();
    // Refuses a number outside the range of the target instead of letting it wrap: 300 for an
    // 8-bit unsigned field raises rather than storing 44.
    if (number < type.least || number > type.greatest) {
        throw ArgumentError("{} does not fit in a {}", number, type.name);
    }
    type.setInteger(target.Address(), number);
}

}  // namespace

QUOITS_TYPE(TestA, void).Property<&TestA::stringA>("stringA");
QUOITS_TYPE(TestB, TestA, stringB);

bool TypeExtension::IsNumericType(const Type& type) {
    return IsOneOf<std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                   std::int64_t, std::uint64_t, float, double, long double>(type);
}

std::vector<ExtensionMethod> TypeExtension::GetExtensionMethods(const Type& t) {
    std::vector<ExtensionMethod> methods = Types::ExtensionMethods();
    std::erase_if(methods, [&](const ExtensionMethod& method) { return method.extended() != t; });
    return methods;
}

// The first method of that name wins, so later overloads for the same type are not reached. It is
// returned by value because the list searched is temporary.
std::optional<ExtensionMethod> TypeExtension::GetExtensionMethod(const Type& t,
                                                                 std::string_view MethodeName) {
    for (const ExtensionMethod& method : GetExtensionMethods(t)) {
        if (method.name == MethodeName) return method;
    }
    return std::nullopt;
}

// Constructors are refused before their type is looked at; a null result therefore means a member
// without a type.
const Type* ReflectionsUtils::GetUnderlyingType(const Member& member) {
    if (member.kind == MemberKind::Constructor) {
        throw ArgumentError(
            "Input MemberInfo must be if type EventInfo, FieldInfo, MethodInfo, or PropertyInfo");
    }
    return member.type != nullptr ? &member.type() : nullptr;
}

Value ReflectionsUtils::GetValue(const Member& member, const Value& object) {
    if (member.kind != MemberKind::Field && member.kind != MemberKind::Property) {
        throw NotImplementedError("{} is neither a field nor a property", member.name);
    }
    return member.Get(object);
}

namespace ReflectionExtensions {

bool IsImplementingInterface(const Type& type, const Type& interface) {
    return HasBase(type, [&](const Type& base) { return base == interface; });
}

bool IsImplementingInterface(const Type& type, std::string_view templateName) {
    // The bracket closes the name, so that "List" matches "List<int>" but not "ListView<int>".
    const std::string start = std::string(templateName) + '<';
    return HasBase(type, [&](const Type& base) { return TypeName(*base.id).starts_with(start); });
}

bool IsList(const Type& type) {
    return type.kind == TypeKind::List;
}

int Count(const Value& object) {
    if (CheckList(object)) return static_cast<int>(object.GetType().count(object.Address()));
    // The object's own "Count" has to be an int; Require checks that before the cast.
    return detail::Cast<int>(CallMember(object, "Count", MemberKind::Property).Require(typeid(int)));
}

void Add(const Value& object, const Value& item) {
    if (!CheckList(object)) {
        CallMember(object, "Add", MemberKind::Method, item);
        return;
    }
    // Made before the list grows, so an item that cannot be converted raises while the list is
    // still unchanged.
    const Value element = ToElement(object, item);
    const int index = Count(object);
    // The list is extended by one element first, and the copy is then written into that slot.
    object.GetType().resize(object.Address(), index + 1);
    CopyValue(object.Item(index), element);
}

void Remove(const Value& object, const Value& item) {
    if (!CheckList(object)) {
        CallMember(object, "Remove", MemberKind::Method, item);
        return;
    }
    const Value element = ToElement(object, item);
    for (int i = 0; i < Count(object); ++i) {
        // Returning straight after the removal matters, since the later elements have moved down
        // by then. Without a match the list stays as it is.
        if (AreEqual(object.Item(i), element)) return RemoveAt(object, i);
    }
}

void RemoveAt(const Value& object, int index) {
    if (!CheckList(object)) {
        CallMember(object, "RemoveAt", MemberKind::Method, Value::Of(index));
        return;
    }
    // The range is checked here, before the index reaches the erase function of the type.
    if (index < 0 || index >= Count(object)) throw IndexError(index, Count(object));
    object.GetType().erase(object.Address(), index);
}

void Set(const Value& object, int index, const Value& item) {
    // Unlike Get, this has no member to fall back on: a non-list is logged and then raises.
    if (!CheckList(object)) throw NotSupportedError("no \"Item\" of a {} can be set", object.GetType().name);
    CopyValue(object.Item(index), ToElement(object, item));
}

Value Get(const Value& object, int index) {
    if (CheckList(object)) return object.Item(index);
    return CallMember(object, "Item", MemberKind::Property, Value::Of(index));
}

void SetValue(const Member& field, const Value& target, const Value& value) {
    if (field.kind != MemberKind::Field) throw ArgumentError("{} is not a field", field.name);
    // The field is read in place, so writing to the slot changes the target.
    const Value slot = field.Get(target);
    const Type& type = slot.GetType();
    // A value of the field's type, or of one derived from it, needs no conversion.
    if (value.GetType().Is(type)) return CopyValue(slot, value);
    switch (type.kind) {
        // Only an int is accepted here; texts and other integer types raise. For an Integer field,
        // by contrast, the text "12" is parsed and 2.5 is rounded to 2.
        case TypeKind::Enum: return SetInteger(slot, detail::Cast<int>(value.Require(typeid(int))));
        case TypeKind::Integer: return SetInteger(slot, AsInteger(value));
        case TypeKind::Bool: return SetInteger(slot, AsFlag(value) ? 1 : 0);
        case TypeKind::Real: return type.setReal(slot.Address(), AsReal(value));
        case TypeKind::Text: return type.setText(slot.Address(), AsText(value));
        default: ThrowNoConversion(value, type.name);
    }
}

}  // namespace ReflectionExtensions

TypeHandle TypeHandle::FromText(std::string_view name) {
    const Type* type = Types::Find(name);
    // A handle without a type is written as empty text, so that text has to read back as null
    // instead of raising.
    if (type == nullptr && !name.empty()) throw FormatError("there is no class {}", name);
    return {type};
}

}  // namespace quoits

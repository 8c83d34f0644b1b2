#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/type.h"

namespace quoits {

/// A note on a field that tells a scene editor how to offer it. The running game reads none.
struct InspectorAttribute {};

/// Marks a field that names a property of a store; the sibling field named here says of which store.
struct BindingFromEnumAttribute : InspectorAttribute {
    std::string ComparedPropertyName;

    explicit BindingFromEnumAttribute(std::string comparedPropertyName)
        : ComparedPropertyName(std::move(comparedPropertyName)) {}
};

/// Marks a field that holds a value for a store's property; the two sibling fields name store and property.
struct PlayerDataNameAttribute : InspectorAttribute {
    std::string ComparedPropertyName;
    std::string EnumIndex;

    PlayerDataNameAttribute(std::string comparedPropertyName, std::string enumIndex)
        : ComparedPropertyName(std::move(comparedPropertyName)), EnumIndex(std::move(enumIndex)) {}
};

/// Offers a fixed choice of texts.
struct PopUpAttribute : InspectorAttribute {
    std::vector<std::string> items;

    PopUpAttribute(std::initializer_list<std::string> args) : items(args) {}
};

/// Offers the members of an enumeration while a sibling field holds one of `CompareValues`.
struct ConditionalEnumPopUpAttribute : InspectorAttribute {
    /// Left unset: `Names` and `Values` say all there is to offer.
    const Type* EnumType = nullptr;
    std::string PropertyToCheck;
    std::vector<Value> CompareValues;
    std::vector<std::string> Names;
    std::vector<int> Values;

    /// Raises unless `enumType` is an enumeration.
    ConditionalEnumPopUpAttribute(const Type& enumType, std::string propertyToCheck,
                                  std::vector<Value> compareValue);
};

}  // namespace quoits

#include "foundation/inspector_attributes.h"

#include "engine/base/error.h"

namespace quoits {

ConditionalEnumPopUpAttribute::ConditionalEnumPopUpAttribute(const Type& enumType,
                                                             std::string propertyToCheck,
                                                             std::vector<Value> compareValue)
    : PropertyToCheck(std::move(propertyToCheck)), CompareValues(std::move(compareValue)) {
    if (enumType.kind != TypeKind::Enum) throw ArgumentError("{} is not an enumeration", enumType.name);
    for (const auto& [name, value] : *enumType.enumerators) {
        Names.emplace_back(name);
        Values.push_back(value);
    }
}

}  // namespace quoits

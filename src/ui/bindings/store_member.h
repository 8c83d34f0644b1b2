#pragma once

#include <string>
#include <string_view>

#include "data/keys.h"

namespace quoits {

/// One value of a store. A scene gives the name it has in that store's enumeration ("CurrentLevel"), or its
/// number. Which store is meant is said beside it, by a `BindingFrom`.
class StoreMember {
public:
    StoreMember(int number = 0) : _text(std::to_string(number)) {}

    static StoreMember FromText(std::string_view text);
    const std::string& ToText() const { return _text; }

    /// Raises `FormatError` for a name that the store lacks.
    int NumberIn(BindingFrom store) const;
    /// The number, when no member has it.
    std::string NameIn(BindingFrom store) const;

private:
    std::string _text;
};

}  // namespace quoits

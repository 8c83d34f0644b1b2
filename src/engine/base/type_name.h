#pragma once

#include <string>
#include <typeinfo>

namespace quoits {

/// A class's name as it is written in the code, without our namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace quoits

/*
 * Demangles a type's name and strips the listed scopes wherever they occur, inside template
 * arguments too.
 */
#include "engine/base/type_name.h"

#include <string_view>

#include <boost/core/demangle.hpp>

namespace quoits {

std::string TypeName(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    for (const std::string_view scope : {"quoits::", "(anonymous namespace)::"}) {
        // The search resumes at the erased spot, where another match may now begin.
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope, at)) {
            name.erase(at, scope.size());
        }
    }
    return name;
}

}  // namespace quoits

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/error.h"
#include "engine/base/static.h"
#include "engine/ports/assets.h"

namespace quoits {

/// The handle that `parse` makes of an asset's bytes, once in a run; the unset handle for the empty path. A
/// `FormatError` gets the path put in front of it.
template <class Handle, class Parser>
Handle LoadOnce(std::string_view path, const Parser& parse) {
    static Static<std::map<std::string, Handle, std::less<>>> loaded;
    if (path.empty()) return {};
    if (const auto found = loaded->find(path); found != loaded->end()) return found->second;
    try {
        return loaded->emplace(path, parse(Use<Assets>().Read(path))).first->second;
    } catch (const FormatError& error) {
        throw FormatError("{}: {}", path, error.what());
    }
}

}  // namespace quoits

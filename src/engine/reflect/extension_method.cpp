/*
 * Keeps a single list of extension methods, built at its first use, so that registrations made
 * before `main` may come in any order.
 */
#include "engine/reflect/extension_method.h"

namespace quoits {
namespace {

std::vector<ExtensionMethod>& Registered() {
    static std::vector<ExtensionMethod> methods;
    return methods;
}

}  // namespace

const std::vector<ExtensionMethod>& Types::ExtensionMethods() {
    return Registered();
}

bool Types::AddExtensionMethods(std::initializer_list<ExtensionMethod> methods) {
    Registered().insert(Registered().end(), methods);
    return true;
}

}  // namespace quoits

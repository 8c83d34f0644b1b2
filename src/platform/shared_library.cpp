/*
 * Opens a library with dlopen and looks its functions up by name; a null from either step becomes
 * an error that carries dlerror's text.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

#include "engine/base/error.h"

namespace quoits {

SharedLibrary::SharedLibrary(const char* fileName) : _handle(dlopen(fileName, RTLD_LAZY | RTLD_LOCAL)) {
    if (_handle == nullptr) throw Error("a library cannot be loaded: {}", dlerror());
}

void* SharedLibrary::Find(const char* function) const {
    void* address = dlsym(_handle, function);
    if (address == nullptr) throw Error("a library lacks a function: {}", dlerror());
    return address;
}

}  // namespace quoits

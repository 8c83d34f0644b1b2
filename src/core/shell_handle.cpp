/*
 * Keeps the one current handle, which a later `Register` replaces whole; `Get` tests its `shell`
 * on every call before giving out the reference.
 */
#include "core/shell_handle.h"

#include "engine/base/error.h"
#include "engine/base/static.h"

namespace quoits {
namespace {

Static<ShellHandle> current;

}  // namespace

void ShellHandle::Register(ShellHandle handle) {
    *current = std::move(handle);
}

bool ShellHandle::Exists() {
    return static_cast<bool>(current->shell);
}

const ShellHandle& ShellHandle::Get() {
    if (!Exists()) throw Error("There is no shell");
    return *current;
}

}  // namespace quoits

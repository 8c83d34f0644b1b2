#pragma once

namespace quoits {

/// A library that is loaded when it is first needed, and stays. This is for those that bring dozens of
/// others along: linked in the usual way, they would all be loaded before the window could open.
///
/// A subclass lists the functions that it wants with `QUOITS_IMPORT`.
class SharedLibrary {
protected:
    /// These raise an error when the library, or the function in it, is missing.
    explicit SharedLibrary(const char* fileName);
    void* Find(const char* function) const;

private:
    void* _handle;
};

/// A member that is named and typed like the function that the library's header declares.
#define QUOITS_IMPORT(function) \
    decltype(&::function) const function = reinterpret_cast<decltype(&::function)>(Find(#function))

}  // namespace quoits

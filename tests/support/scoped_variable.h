#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace quoits {

/// Sets an environment variable, or unsets it for null, for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        if (const char* earlier = std::getenv(name)) _earlier = earlier;
        Set(value);
    }
    ~ScopedVariable() { Set(_earlier ? _earlier->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const char* value) { value != nullptr ? setenv(_name, value, 1) : unsetenv(_name); }

    const char* _name;
    std::optional<std::string> _earlier;
};

}  // namespace quoits

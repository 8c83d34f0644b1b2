#pragma once

#include <utility>

namespace quoits {

/// Gives a variable another value until the end of the scope, however that is left.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value) : _variable(variable), _before(std::exchange(variable, value)) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { _variable = _before; }

private:
    T& _variable;
    T _before;
};

}  // namespace quoits

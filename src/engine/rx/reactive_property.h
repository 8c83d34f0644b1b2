#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "engine/rx/subject.h"

namespace quoits {

/// A value that can be watched: a subscriber gets the current value at once and then every change to a
/// different one. When a subscriber sets the value again during a delivery, those not yet served get only
/// the newer one, so everybody's last value is the current one.
///
/// Copying takes the value and leaves the subscribers. Hold another owner's property through a `Ref`.
template <class T>
class ReactiveProperty : public Observable<T>, public Referent {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : ReactiveProperty(std::make_shared<State>(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty& other) : ReactiveProperty(other.Value()) {}

    /// An integer that lives in the stored settings; see `StoreUnder`.
    ReactiveProperty(int initialValue, const std::string& storedSettingKey) requires std::same_as<T, int>
        : ReactiveProperty(initialValue) {
        StoreUnder(storedSettingKey);
    }

    ReactiveProperty& operator=(const ReactiveProperty& other) {
        if (this != &other) Set(other.Value());
        return *this;
    }

    const T& Value() const { return _state->value; }

    /// An integer read as a flag: only 1 is true.
    bool BoolValue() const requires std::same_as<T, int> { return Value() == 1; }

    void Set(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (value == _state->value) return;
        }
        const std::shared_ptr<State> state = _state;
        state->value = value;
        const std::uint64_t version = ++state->version;
        state->audience.ForEach([&](const Observer<T>& observer) {
            observer.OnNext(value);
            return state->version == version;
        });
    }

    /// Takes the value stored under `key`, if there is one, and from now on stores every value there.
    /// Only a property of `int` has it.
    void StoreUnder(const std::string& key);

    /// For loaders, which fill a record before anybody watches it: a write through this tells nobody.
    T& Unwatched() { return _state->value; }

private:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}

        T value;
        std::uint64_t version = 0;
        detail::Audience<T> audience;
    };

    explicit ReactiveProperty(std::shared_ptr<State> state)
        : Observable<T>([weak = std::weak_ptr(state)](const Observer<T>& observer) {
              const auto source = weak.lock();
              if (!source) return;
              source->audience.Add(observer);
              observer.OnNext(T(source->value));
          }),
          _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

template <>
void ReactiveProperty<int>::StoreUnder(const std::string& key);

using BoolReactiveProperty = ReactiveProperty<bool>;
using IntReactiveProperty = ReactiveProperty<int>;
using LongReactiveProperty = ReactiveProperty<std::int64_t>;
using FloatReactiveProperty = ReactiveProperty<float>;
using DoubleReactiveProperty = ReactiveProperty<double>;
using StringReactiveProperty = ReactiveProperty<std::string>;

}  // namespace quoits

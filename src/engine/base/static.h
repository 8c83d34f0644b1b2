#pragma once

#include <optional>
#include <type_traits>
#include <utility>

namespace quoits {

/// Drops the value of every `Static`, the last one made first. The engine calls it when it shuts down.
void ResetStatics();

namespace detail {
void ResetOnShutdown(void* holder, void (*reset)(void*));
}

/// Process-wide state that is made on first use and dropped when the engine shuts down, so that one process
/// can start the game, stop it and start it again.
///
///     static inline Static<bool> Ready;              *Ready = true;
///     static inline Static<int> MovingCode{1};
///     inline Static<Subject<Product>> OnProduct;     OnProduct->OnNext(product);
///
/// A `Ref` needs no holder: it goes stale with its target.
template <class T>
class Static {
public:
    constexpr Static() = default;
    constexpr explicit Static(T initial) requires std::is_scalar_v<T> : _initial(initial) {}
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    T& operator*() {
        if (!_value) Make();
        return *_value;
    }
    T* operator->() { return &**this; }

private:
    struct NoInitial {};

    void Make() {
        if constexpr (std::is_scalar_v<T>) {
            _value = _initial;
        } else {
            _value.emplace();
        }
        detail::ResetOnShutdown(this, [](void* self) { static_cast<Static*>(self)->_value.reset(); });
    }

    std::optional<T> _value;
    [[no_unique_address]] std::conditional_t<std::is_scalar_v<T>, T, NoInitial> _initial{};
};

}  // namespace quoits

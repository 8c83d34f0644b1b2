#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace quoits {

namespace detail {

/// A slot of the table of living things, and the generation of that slot's tenant.
struct Identity {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const Identity&) const = default;
};

/// The current generation of each slot. Slot 0 has no tenant, ever.
extern const std::uint32_t* generations;

inline bool IsLiving(Identity identity) {
    return generations[identity.slot] == identity.generation;
}

[[noreturn]] void ThrowUnset(const std::type_info& pointerType, bool wasSet);

}  // namespace detail

/// The base of everything a `Ref` can point at. A copy is a new thing: references stay with the source.
class Referent {
public:
    Referent();
    Referent(const Referent&) : Referent() {}
    Referent& operator=(const Referent&) { return *this; }
    virtual ~Referent() { Expire(); }

    /// False between a scene object's destruction and the end of that frame, when its memory is freed.
    bool IsAlive() const { return detail::IsLiving(_identity); }

protected:
    /// Makes every reference to this stale.
    void Expire();

private:
    template <class T>
    friend class Ref;

    detail::Identity _identity;
};

/// A weak, checked handle: it tests false once its target is destroyed, and raises `UnsetReferenceError`
/// when followed then. It is trivially copyable, and `T` may be incomplete where a `Ref<T>` is declared.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : _target(target) {
        if (target != nullptr) _identity = static_cast<const Referent*>(target)->_identity;
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    explicit operator bool() const { return detail::IsLiving(_identity); }

    /// Null when unset or stale. The pointer is good until the end of the frame.
    T* Get() const { return *this ? _target : nullptr; }

    T& operator*() const {
        if (!*this) detail::ThrowUnset(typeid(T*), _target != nullptr);
        return *_target;
    }
    T* operator->() const { return &**this; }

    /// The same target as a `U`; unset when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Stale references equal each other and `nullptr`.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    detail::Identity _identity;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace quoits

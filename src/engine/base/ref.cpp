/*
 * Keeps the table that tells living referents from destroyed ones. A new referent takes a slot and
 * copies its generation; expiring raises the slot's generation, say from 1 to 2, so identities
 * that hold 1 no longer match, and frees the slot for reuse.
 */
#include "engine/base/ref.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/base/type_name.h"

namespace quoits {
namespace {

/// What `detail::generations` shows before the first referent exists: slot 0, unlike an unset reference.
constexpr std::uint32_t kFirstGeneration = 1;

struct Slots {
    std::vector<std::uint32_t> generations{kFirstGeneration};
    std::vector<std::uint32_t> free;
};

Slots& TheSlots() {
    // Never destroyed: references are still tested while other statics go down.
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

constinit const std::uint32_t* detail::generations = &kFirstGeneration;

void detail::ThrowUnset(const std::type_info& pointerType, bool wasSet) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw UnsetReferenceError("{} {} was used", wasSet ? "a destroyed" : "an unset reference to a", name);
}

Referent::Referent() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        _identity.slot = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(kFirstGeneration);
        // Growing the vector may move its storage, so the pointer that the liveness tests read is
        // set anew.
        detail::generations = slots.generations.data();
    } else {
        _identity.slot = slots.free.back();
        slots.free.pop_back();
    }
    _identity.generation = slots.generations[_identity.slot];
}

void Referent::Expire() {
    // The destructor may follow an earlier Expire; freeing the slot twice would give two referents
    // the same one.
    if (!IsAlive()) return;
    Slots& slots = TheSlots();
    ++slots.generations[_identity.slot];
    slots.free.push_back(_identity.slot);
}

}  // namespace quoits

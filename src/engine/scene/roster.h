#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/base/static.h"

namespace quoits {

/// Every component of the class `T`, in the order they were made, for finding them without a walk of the
/// scenes. `T` enters itself from its constructor, so its subclasses have nothing to remember.
template <class T>
class Roster {
public:
    static void Enter(T& component) {
        std::vector<Ref<T>>& members = *_members;
        if (members.size() == members.capacity()) std::erase(members, nullptr);
        members.emplace_back(&component);
    }

    /// Calls `visit` with each that is running. It must not make a new one.
    template <class Visitor>
    static void ForEachRunning(const Visitor& visit) {
        for (const Ref<T>& member : *_members) {
            if (T* component = member.Get(); component != nullptr && component->IsRunning())
                visit(*component);
        }
    }

private:
    static inline Static<std::vector<Ref<T>>> _members;
};

}  // namespace quoits

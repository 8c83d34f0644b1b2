#pragma once

#include <functional>

#include "engine/base/error.h"
#include "engine/base/scoped_value.h"
#include "engine/scene/component.h"

namespace quoits {

/// Counts in `depth`, until the end of the caller's scope, that `link` is passing something on to its others.
/// A callback may well lead back to it once or twice; a ring of others would overflow the stack, and raises
/// an error.
inline ScopedValue<int> EnterChain(const Component& link, int& depth) {
    constexpr int kDeepest = 16;
    if (depth == kDeepest) throw Error("the others of {} lead back to it", link.ToText());
    return {depth, depth + 1};
}

/// Passes a script's commands on to the others that it lists, which pass them on in turn.
class CommandRelay {
public:
    /// Raises an error when the lists form a ring.
    template <class Script, class Command>
    void Tell(const Script& sender, const Command& command) {
        const auto inChain = EnterChain(sender, _depth);
        for (const auto& other : sender.Others) std::invoke(command, *other);
    }

private:
    int _depth = 0;
};

}  // namespace quoits

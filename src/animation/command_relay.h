#pragma once

#include <functional>

#include "engine/base/error.h"
#include "engine/base/scoped_value.h"

namespace quoits {

/// Passes a script's commands on to the others that it lists, which pass them on in turn.
class CommandRelay {
public:
    /// Raises an error when the lists form a ring.
    template <class Script, class Command>
    void Tell(const Script& sender, const Command& command) {
        if (_depth == kDeepest) throw Error("{} is among its own Others", sender.ToText());
        const ScopedValue deeper(_depth, _depth + 1);
        for (const auto& other : sender.Others) std::invoke(command, *other);
    }

private:
    /// A callback may well command a script that is still passing a command on, but not this often.
    static constexpr int kDeepest = 8;

    int _depth = 0;
};

}  // namespace quoits

#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace quoits {

/// The answers that a service holds back until its next `Poll`.
class PendingCalls {
public:
    void Post(std::function<void()> call) { _calls.push_back(std::move(call)); }

    /// What these post waits for the next time.
    void Run() {
        for (const auto& call : std::exchange(_calls, {})) Guard(call);
    }

    void Clear() { _calls.clear(); }

    bool IsEmpty() const { return _calls.empty(); }

private:
    std::vector<std::function<void()>> _calls;
};

}  // namespace quoits

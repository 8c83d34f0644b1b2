/*
 * Keeps the provided ports in one list, in the order of their coming, and passes each call along
 * it; `Flush` and the destructor walk it backwards.
 */
#include "engine/ports/ports.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace quoits {

void detail::ThrowMissingPort(const std::type_info& interface) {
    throw Error("no {} port was provided", TypeName(interface));
}

Ports::~Ports() {
    while (!_entries.empty()) {
        // The interface goes back to null before its port is destroyed, so `FindPort` gives null
        // while the port's destructor runs.
        _entries.back().withdraw();
        _entries.pop_back();
    }
}

void Ports::Add(std::unique_ptr<Port> port, void (*withdraw)()) {
    _entries.push_back({std::move(port), withdraw});
}

void Ports::Poll() {
    for (const Entry& entry : _entries) Guard([&] { entry.port->Poll(); });
}

bool Ports::IsAnyBusy() const {
    return std::ranges::any_of(_entries, [](const Entry& entry) { return entry.port->IsBusy(); });
}

void Ports::Flush() {
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry)
        Guard([&] { entry->port->Flush(); });
}

void Ports::Reset() {
    for (const Entry& entry : _entries) entry.port->Reset();
}

}  // namespace quoits

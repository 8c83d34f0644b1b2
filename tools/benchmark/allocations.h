#pragma once

#include <cstdint>

namespace quoits {

/// How often this thread has called `operator new`, which a program that links this has replaced.
std::int64_t AllocationsSoFar();

}  // namespace quoits

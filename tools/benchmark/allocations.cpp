/*
 * Replaces the global `operator new` and `operator delete` with malloc and free, counting
 * allocations per thread, so that the difference of two readings is the cost of what ran between
 * them.
 */
#include "benchmark/allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

std::int64_t quoits::AllocationsSoFar() {
    return allocations;
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++allocations;
    // malloc may return null for 0 bytes, which the throwing form would take for a failure.
    return std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

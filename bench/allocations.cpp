/*
 * Replaces the global `operator new` and `operator delete` so that each thread counts its own
 * allocations; frees leave the count alone.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {
constinit thread_local std::int64_t allocations = 0;
}

std::int64_t bench::AllocationCount() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would look like failure.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

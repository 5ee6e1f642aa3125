/*
 * Replaces the program's global operator new and delete with malloc and free, so that each
 * allocation through them raises a per-thread count, which AllocationCount returns.
 */
#include "tests/hall/transport/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t g_allocations = 0;

}  // namespace

size_t test::AllocationCount() {
    return g_allocations;
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    // malloc(0) may return null, which would look like a failure, so an empty request takes one
    // byte.
    return std::malloc(size > 0 ? size : 1);
}

void* operator new(size_t size) {
    void* memory = operator new(size, std::nothrow);
    if (!memory) std::abort();
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

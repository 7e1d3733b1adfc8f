/*
 * Replaces the global `new` and `delete` with `malloc` and `free`, counting each `new` per thread.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t s_Count = 0;

}  // namespace

std::size_t zeph::AllocationCount() {
    return s_Count;
}

void* operator new(std::size_t size) {
    ++s_Count;
    // `malloc(0)` may return null, which would pass for exhaustion here.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

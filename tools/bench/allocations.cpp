/*
 * Replaces the global new and delete with malloc and free and counts each request, failed ones
 * included; in an address sanitizer build the count stays at zero.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {
std::size_t allocations = 0;
}

std::size_t lanternfall::AllocationCount() { return allocations; }

// The sanitizers bring allocators of their own.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
#endif

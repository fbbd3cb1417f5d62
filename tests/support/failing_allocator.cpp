/*
 * Puts malloc and free behind the global new and delete, with one switch that can refuse a
 * request. The replaced forms of new all reach Refuse, which reads the range and countdown stored
 * by FailOneAllocation and disarms itself once it has refused.
 */
#include "support/failing_allocator.h"

#include <cstdlib>
#include <new>

namespace {

bool armed = false;
bool refused = false;
std::size_t low = 0, high = 0;
int left = 0;

// Sizes outside the range are not counted. With after = 2 the first two matching requests pass,
// taking left to 0, and the third is refused.
bool Refuse(std::size_t size) {
    if (!armed || size < low || size > high) return false;
    if (left > 0) {
        --left;
        return false;
    }
    armed = false;
    refused = true;
    return true;
}

// Zero becomes one byte because malloc(0) may return null, which would look like a failure.
void* Allocate(std::size_t size) { return Refuse(size) ? nullptr : std::malloc(size != 0 ? size : 1); }

void* AllocateOrThrow(std::size_t size) {
    void* memory = Allocate(size);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

}  // namespace

void FailOneAllocation(std::size_t lowest, std::size_t highest, int after) {
    low = lowest;
    high = highest;
    left = after;
    refused = false;
    armed = true;
}

bool AllocationRefused() { return refused; }

void StopFailingAllocations() { armed = false; }

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
